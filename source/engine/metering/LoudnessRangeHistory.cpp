/*
 * Collects loudness values in ascending order and reports how far apart their low and high
 * percentiles lie. A fixed gate is applied as values come in, and a relative one each time the
 * range is computed, since it moves with the mean.
 */
#include "engine/metering/LoudnessRangeHistory.h"

#include "engine/dsp/Decibels.h"
#include "engine/metering/GatedLoudness.h"

namespace
{
double percentile (std::span<const double> ascending, double fraction) noexcept
{
    const auto place = fraction * (double) (ascending.size() - 1);
    const auto below = (size_t) place;

    return std::lerp (ascending[below], ascending[std::min (below + 1, ascending.size() - 1)], place - (double) below);
}
} // namespace

void LoudnessRangeHistory::prepare()
{
    audibleLufs.reserve (capacity);
    clear();
}

void LoudnessRangeHistory::clear() noexcept
{
    audibleLufs.clear();
    audiblePowerSum = 0.0;
    numAdded = 0;
}

void LoudnessRangeHistory::add (double shortTermLufs) noexcept
{
    if (numAdded == capacity)
        return;

    // Values under the gate count too, so the limit is one of time and not of stored values.
    ++numAdded;

    if (shortTermLufs > GatedLoudness::absoluteGateLufs)
    {
        audibleLufs.insert (std::ranges::upper_bound (audibleLufs, shortTermLufs), shortTermLufs);
        // Summed as power, because the mean for the relative gate is one of power and not of
        // decibels.
        audiblePowerSum += std::pow (10.0, shortTermLufs / 10.0);
    }
}

float LoudnessRangeHistory::computeLoudnessRange() const noexcept
{
    constexpr auto relativeGateLu = -20.0, lowFraction = 0.1, highFraction = 0.95;

    if (audibleLufs.empty())
        return 0.0f;

    const auto gateLufs = powerToDb (audiblePowerSum / (double) audibleLufs.size()) + relativeGateLu;
    // Never empty, as the loudest value can't lie below the mean, let alone 20 LU under it.
    const std::span gated (std::ranges::lower_bound (audibleLufs, gateLufs), audibleLufs.end());

    return (float) (percentile (gated, highFraction) - percentile (gated, lowFraction));
}
