#pragma once

#include <algorithm>
#include <cmath>

/** How much of its distance to the input a one-pole smoother keeps from one sample to the next. */
inline double decayPerSampleFor (double timeConstantSeconds, double sampleRate) noexcept
{
    return std::exp (-1.0 / (timeConstantSeconds * sampleRate));
}

/** A duration in whole samples, at least one. */
inline int samplesIn (double seconds, double sampleRate) noexcept
{
    return std::max (1, static_cast<int> (std::lround (seconds * sampleRate)));
}
