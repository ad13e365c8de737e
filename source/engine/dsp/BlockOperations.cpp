/*
 * Scales blocks in place and finds their peaks, mostly through the vector kernels, and keeps
 * nothing between calls.
 */
#include "engine/dsp/BlockOperations.h"

#include "engine/dsp/Decibels.h"
#include "engine/dsp/vector/VectorKernels.h"

void applyGainDb (Block block, float gainDb) noexcept
{
    const auto gain = dbToGain (gainDb);

    // At 0 dB the gain is 1, and the samples stay bit for bit as they were.
    if (std::abs (gain - 1.0f) <= 1.0e-6f)
        return;

    for (int channel = 0; channel < block.numChannels; ++channel)
        for (auto& sample : block[channel])
            sample *= gain;
}

double findPeak (std::span<const double> samples) noexcept
{
    return getVectorKernels().findPeak (samples.data(), samples.size());
}

double findPeak (Block block) noexcept
{
    auto peak = 0.0;

    for (int channel = 0; channel < block.numChannels; ++channel)
        peak = std::max (peak, findPeak (block[channel]));

    return peak;
}

void findLinkedPeaks (Block block, std::span<const int> channels, std::span<double> peaks) noexcept
{
    // The peaks build up from channel to channel, so they start at zero, and stay there if no
    // channel is listed.
    std::ranges::fill (peaks, 0.0);

    for (const auto channel : channels)
        getVectorKernels().raisePeaks (block[channel].data(), block.numSamples, peaks.data());
}

void applyCuts (Block oversampled, std::span<const int> channels, std::span<double> cutsDb) noexcept
{
    const auto& kernels = getVectorKernels();
    // Converted once, in place, because the channels share the gains. There must be as many cuts
    // as samples in the block, since the loop reads one for each.
    kernels.turnCutsIntoGains (cutsDb.data(), cutsDb.size());

    for (const auto channel : channels)
        kernels.multiply (oversampled[channel].data(), oversampled.numSamples, cutsDb.data());
}
