#pragma once

#include "engine/dsp/Decibels.h"

#include <juce_core/juce_core.h>

/** How the window writes its readings. */
namespace Readouts
{
/** The name of the one layout that has a correlation row. */
inline constexpr auto stereoLayoutName = "STEREO";

/** "-3.2", "0.0", "1.5" */
juce::String oneDecimal (double value);

/** "-3.2 dB", "0.0 dB", "+1.5 dB" */
juce::String signedDecibels (double value);

/** "−140.0", "−3.0", "0.4", with a true minus sign. */
juce::String heldPeak (float db);

/** "-0.25", "+0.85" */
juce::String correlation (float value);

/** "−1.5", "+0.0", with a true minus sign. Empty while there is no difference to tell. */
juce::String loudnessDifference (float lu);
} // namespace Readouts
