#pragma once

#include "engine/dsp/Block.h"
#include "engine/dsp/KWeightingFilter.h"

#include <vector>

/** The K-weighted squares of some channels, summed sample by sample with equal weights. Audio thread only. */
class KWeightedPower
{
public:
    void prepare (double sampleRate, std::vector<int> channels, int maxBlockSize);
    void reset() noexcept;

    /** One power for each sample of the block, valid until the next call. */
    std::span<const double> process (Block) noexcept;

private:
    template <size_t numAtOnce>
    void addChannels (Block, size_t firstEntry) noexcept;

    std::vector<int> channelList;
    std::vector<KWeightingFilter> filters;
    std::vector<double> powers;
};
