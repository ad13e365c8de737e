/*
 * Filters the listed channels and adds up their squares, sample by sample, in one buffer. The
 * filters carry their state from block to block, while the powers start again from zero.
 */
#include "engine/dsp/KWeightedPower.h"

#include <algorithm>
#include <array>

void KWeightedPower::prepare (double sampleRate, std::vector<int> channels, int maxBlockSize)
{
    KWeightingFilter filter;
    filter.prepare (sampleRate);

    channelList = std::move (channels);
    // The coefficients depend only on the rate, so one design is copied to each channel. Each copy
    // has its own state, which starts at zero.
    filters.assign (channelList.size(), filter);
    powers.resize ((size_t) maxBlockSize);
}

void KWeightedPower::reset() noexcept
{
    for (auto& filter : filters)
        filter.reset();
}

std::span<const double> KWeightedPower::process (Block block) noexcept
{
    // The block must fit the size given to prepare, as the buffer does not grow here.
    std::fill_n (powers.begin(), block.numSamples, 0.0);

    // A filter spends most of its time waiting for its own last output, so two cost little more than one.
    for (size_t entry = 0; entry < filters.size(); entry += 2)
    {
        // Five channels run as two, two and one.
        if (entry + 1 < filters.size())
            addChannels<2> (block, entry);
        else
            addChannels<1> (block, entry);
    }

    return { powers.data(), block.numSamples };
}

template <size_t numAtOnce>
void KWeightedPower::addChannels (Block block, size_t firstEntry) noexcept
{
    // Local copies can live in registers.
    std::array<KWeightingFilter, numAtOnce> running;
    std::array<const double*, numAtOnce> samples;

    for (size_t k = 0; k < numAtOnce; ++k)
    {
        running[k] = filters[firstEntry + k];
        samples[k] = block[channelList[firstEntry + k]].data();
    }

    for (size_t i = 0; i < block.numSamples; ++i)
    {
        auto power = powers[i];

        for (size_t k = 0; k < numAtOnce; ++k)
        {
            const auto weighted = running[k].processSample (samples[k][i]);
            power += weighted * weighted;
        }

        powers[i] = power;
    }

    // The state goes back to the members here. Without this the next block would start from the
    // old state, and the filters would jump at the seam.
    std::ranges::copy (running, &filters[firstEntry]);
}
