/*
 * Follows the linked peak of the main channels, with an instant rise and a 20 ms release, and
 * moves the offset once per block by how far the envelope then lies over the Ceiling.
 */
#include "engine/dsp/EnergyStage.h"

#include "engine/dsp/BlockOperations.h"
#include "engine/dsp/Decibels.h"
#include "engine/dsp/TimeConstants.h"

void EnergyStage::prepare (double newSampleRate, const ChannelLists& lists, int maxBlockSize)
{
    constexpr auto releaseSeconds = 0.02;

    sampleRate = newSampleRate;
    channelList = lists.mainChannels;
    linkedPeaks.resize ((size_t) maxBlockSize);
    releaseCoefficient = decayPerSampleFor (releaseSeconds, sampleRate);
    reset();
}

void EnergyStage::setAmount (float amount) noexcept
{
    constexpr auto slowestRate = 0.1, fastestRate = 1.0, shallowestDb = 0.05, deepestDb = 0.5;

    const double fraction = std::clamp (amount, 0.0f, 1.0f);
    ratePerSecond = std::lerp (slowestRate, fastestRate, fraction);
    depthDb = std::lerp (shallowestDb, deepestDb, fraction);
}

void EnergyStage::process (Block block, float ceilingDb) noexcept
{
    // The block must not be longer than the size given to prepare.
    const auto peaks = std::span (linkedPeaks).first (block.numSamples);
    findLinkedPeaks (block, channelList, peaks);

    auto level = envelope;

    for (const auto peak : peaks)
        level = peak > level ? peak : level * releaseCoefficient;

    envelope = level;

    const auto seconds = (double) block.numSamples / sampleRate;
    const auto overshootDb = std::max (peakToDb (envelope) - ceilingDb, 0.0);
    // The step grows with the block's length, so the rate does not hang on the block size. At full
    // amount, 1 dB of overshoot for 0.1 s lowers the offset by 0.1 dB, and it stops at -0.5 dB.
    offsetDb = std::clamp (offsetDb - seconds * ratePerSecond * overshootDb, -depthDb, 0.0);
}
