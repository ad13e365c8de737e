/*
 * Smooths the linked peaks into a ring of linear envelope values, and finds a slope by comparing
 * the newest value with the one a window earlier. After a reset the ring is all zeros, so the
 * first slopes are measured from silence.
 */
#include "engine/dsp/SlopeFollower.h"

#include "engine/dsp/Decibels.h"
#include "engine/dsp/TimeConstants.h"

void SlopeFollower::prepare (double newOversampledRate)
{
    constexpr auto attackSeconds = 0.0001, releaseSeconds = 0.005;
    constexpr auto fastSeconds = 5.0e-5, slowSeconds = 0.005;

    oversampledRate = newOversampledRate;
    envelope.setTimes (attackSeconds, releaseSeconds, oversampledRate);
    fastWindow = (size_t) samplesIn (fastSeconds, oversampledRate);
    // At 384 kHz the windows are 19 and 1920 samples. The ring has one more, so that the value a
    // whole slow window back is still there.
    slowWindow = std::max (fastWindow + 1, (size_t) samplesIn (slowSeconds, oversampledRate));
    ring.resize (slowWindow + 1);
    reset();
}

void SlopeFollower::reset() noexcept
{
    envelope.reset();
    std::ranges::fill (ring, 0.0);
    writeIndex = 0;
}

void SlopeFollower::process (std::span<const double> linkedPeaks) noexcept
{
    while (! linkedPeaks.empty())
    {
        const auto count = std::min (linkedPeaks.size(), ring.size() - writeIndex);
        envelope.process (linkedPeaks.first (count), &ring[writeIndex]);
        writeIndex = (writeIndex + count) % ring.size();
        linkedPeaks = linkedPeaks.subspan (count);
    }
}

float SlopeFollower::foresightBoost (float foresight) const noexcept
{
    constexpr auto fastWeight = 0.5, slowWeight = 0.3, slopePerDb = 1000.0, largestBoostDb = 6.0;

    // Falling slopes count as 0. Rises of 4000 and 1000 dB per second give 2000 + 300, which is
    // 2.3 dB at full foresight.
    const auto rise = fastWeight * std::max (fastSlope(), 0.0) + slowWeight * std::max (slowSlope(), 0.0);
    return (float) (std::clamp (foresight, 0.0f, 1.0f) * std::min (rise / slopePerDb, largestBoostDb));
}

double SlopeFollower::slopeOver (size_t window) const noexcept
{
    return (levelDbBefore (0) - levelDbBefore (window)) * (oversampledRate / (double) window);
}

double SlopeFollower::levelDbBefore (size_t numSamples) const noexcept
{
    // writeIndex is the next slot to fill, so the newest value lies one before it. Adding the size
    // first keeps the unsigned index from wrapping below zero.
    return gainToDb (ring[(writeIndex + ring.size() - 1 - numSamples) % ring.size()], silenceDb);
}
