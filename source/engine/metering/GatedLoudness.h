#pragma once

#include "engine/dsp/ChannelLayout.h"
#include "engine/dsp/KWeightedPower.h"

#include <numeric>

/** The loudness of one side, input or output: K-weighted power in blocks of 100 ms, the last three seconds
    of those, and up to an hour of gated 400 ms windows for the integrated value. Audio thread only.
*/
class GatedLoudness
{
public:
    static constexpr double absoluteGateLufs = -70.0;
    static constexpr int blocksPerSecond = 10;

    void prepare (double sampleRate, const ChannelLists&, int maxBlockSize);
    void resetFilters() noexcept;
    void resetBlocks() noexcept;
    void resetIntegrated() noexcept;

    /** Measures the layout's own channels or its 5.1 fold-down, and hands over the power of each block that ends. */
    void measure (Block block, bool isFold51, auto&& onBlockEnd) noexcept
    {
        for (auto powers = (isFold51 ? foldWeighting : weighting).process (block); ! powers.empty();)
        {
            const auto part = powers.first (std::min (powers.size(), blockLength - numAccumulated));
            accumulated = std::reduce (part.begin(), part.end(), accumulated);
            numAccumulated += part.size();
            powers = powers.subspan (part.size());

            if (numAccumulated == blockLength)
            {
                numAccumulated = 0;
                onBlockEnd (std::exchange (accumulated, 0.0) / (double) blockLength);
            }
        }
    }

    void pushBlock (double power) noexcept;

    // Over fewer blocks until enough have been pushed.
    double getMomentaryLufs() const noexcept;
    double getShortTermLufs() const noexcept;

    bool hasFullShortTerm() const noexcept { return numBlocks == ring.size(); }
    double getIntegratedLufs() const noexcept { return integratedLufs; }

private:
    static constexpr size_t momentaryBlocks = 4, shortTermBlocks = 30, maxGatedWindows = 36000;

    double meanOfNewest (size_t count) const noexcept;
    double integrate() const noexcept;

    KWeightedPower weighting, foldWeighting;
    size_t blockLength = 1, numAccumulated = 0;
    double accumulated = 0.0;

    std::array<double, shortTermBlocks> ring {};
    size_t writeIndex = 0, numBlocks = 0;

    std::vector<double> gatedPowers;
    double gatedSum = 0.0, integratedLufs = 0.0;
};
