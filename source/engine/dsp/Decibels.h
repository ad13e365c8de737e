#pragma once

#include <algorithm>
#include <cmath>

/** What a level or loudness reads when there is nothing to measure. */
inline constexpr float silenceDb = -140.0f;

/** A cut this deep, or deeper, mutes. */
inline constexpr float mutingCutDb = 100.0f;

inline constexpr double smallestMeasurable = 1.0e-20;

inline float dbToGain (float db) noexcept
{
    return db > -mutingCutDb ? std::pow (10.0f, 0.05f * db) : 0.0f;
}

inline double peakToDb (double peak) noexcept
{
    return peak > smallestMeasurable ? 20.0 * std::log10 (peak) : silenceDb;
}

inline double powerToDb (double power) noexcept
{
    return power > smallestMeasurable ? 10.0 * std::log10 (power) : silenceDb;
}

/** For the level of an envelope, which takes for ever to decay to nothing. */
inline double gainToDb (double envelope, double floorDb) noexcept
{
    return envelope > 1.0e-12 ? std::max (20.0 * std::log10 (envelope), floorDb) : silenceDb;
}

/** The cut that a stage really applies: none where it is too small to matter, and one that leaves
    nothing of any sample where it mutes. Unlike the cuts asked for, these can be added up.
*/
template <typename Float>
constexpr Float effectiveCutDb (Float cutDb) noexcept
{
    constexpr auto smallestCutDb = static_cast<Float> (0.001);
    constexpr Float bottomlessCutDb = 6000;

    return (cutDb > smallestCutDb ? cutDb : 0) + (cutDb >= mutingCutDb ? bottomlessCutDb : 0);
}
