#pragma once

// Projects, automation lanes and preset files hold these names: none of them may ever change.

inline constexpr auto productName = "Q38 Lumaro";
inline constexpr auto manufacturerName = "Vexmoor Modular";
inline constexpr auto presetExtension = ".Q38Preset";
inline constexpr auto defaultPresetName = "Default";
inline constexpr auto stateRootType = "Q38Lumaro";
inline constexpr auto extraType = "EXTRA";

namespace ParameterIds
{
inline constexpr auto gain = "zk_q38_gain_s";
inline constexpr auto composure = "zk_q38_composure_s";
inline constexpr auto grip = "zk_q38_grip_s";
inline constexpr auto energy = "zk_q38_energy_s";
inline constexpr auto foresight = "zk_q38_foresight_s";
inline constexpr auto ceiling = "zk_q38_ceiling_s";
inline constexpr auto trim = "zk_q38_trim_s";
inline constexpr auto bypass = "zk_q38_bypass_btn";
inline constexpr auto match = "zk_q38_match_btn";
} // namespace ParameterIds

/** What is kept with a project without being a parameter. */
namespace ExtraKeys
{
inline constexpr auto presetName = "zk_q38_presetname";
inline constexpr auto redDotState = "zk_q38_reddotstate";
inline constexpr auto grStripMaxRange = "zk_q38_grstrip_maxrange";
inline constexpr auto meterReference51 = "zk_q38_meterref_5_1";

// Taken, although nothing reads them.
inline constexpr auto version = "zk_q38_version";
inline constexpr auto windowHeight = "zk_q38_wheight";
} // namespace ExtraKeys

/** The properties of a child of the state tree. */
namespace StateProperties
{
inline constexpr auto id = "id";
inline constexpr auto value = "value";
} // namespace StateProperties
