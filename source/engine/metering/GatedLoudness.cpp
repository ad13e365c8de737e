/*
 * Turns the power of finished blocks into momentary, short-term and integrated loudness. The block
 * powers that measure hands out come back through pushBlock, which stores them in a ring and
 * collects the windows that are loud enough for the integrated value. Momentary and short-term
 * loudness are averaged from the ring on request, while the integrated value is kept ready.
 * Filters, blocks and integrated state can be reset separately.
 */
#include "engine/metering/GatedLoudness.h"

#include "engine/dsp/Decibels.h"
#include "engine/dsp/TimeConstants.h"

namespace
{
// Power too small to measure becomes silenceDb, which keeps zero away from the logarithm.
double powerToLufs (double power) noexcept
{
    constexpr auto lufsOffsetDb = 0.691f;
    return power > smallestMeasurable ? powerToDb (power) - lufsOffsetDb : silenceDb;
}
} // namespace

void GatedLoudness::prepare (double sampleRate, const ChannelLists& lists, int maxBlockSize)
{
    using enum ChannelRoleMap::Role;

    weighting.prepare (sampleRate, lists.mainChannels, maxBlockSize);
    foldWeighting.prepare (sampleRate, { L, R, Ctr, Ls, Rs }, maxBlockSize);
    blockLength = (size_t) samplesIn (1.0 / blocksPerSecond, sampleRate);
    // Room for the full limit is taken here, so that push_back in pushBlock never allocates on the
    // audio thread.
    gatedPowers.reserve (maxGatedWindows);
    resetBlocks();
    resetIntegrated();
}

void GatedLoudness::resetFilters() noexcept
{
    weighting.reset();
    foldWeighting.reset();
}

void GatedLoudness::resetBlocks() noexcept
{
    accumulated = 0.0;
    numAccumulated = writeIndex = numBlocks = 0;
}

void GatedLoudness::resetIntegrated() noexcept
{
    gatedPowers.clear();
    gatedSum = 0.0;
    integratedLufs = silenceDb;
}

// Successive windows overlap: each new block forms one with the three blocks before it.
void GatedLoudness::pushBlock (double power) noexcept
{
    ring[writeIndex] = power;
    writeIndex = (writeIndex + 1) % ring.size();
    numBlocks = std::min (numBlocks + 1, ring.size());

    // No window counts until four blocks are in. Once the list is full, the integrated value stays
    // as it is until a reset, while the ring goes on.
    if (numBlocks < momentaryBlocks || gatedPowers.size() == maxGatedWindows)
        return;

    if (const auto window = meanOfNewest (momentaryBlocks); powerToLufs (window) > absoluteGateLufs)
    {
        gatedPowers.push_back (window);
        gatedSum += window;
        integratedLufs = integrate();
    }
}

double GatedLoudness::getMomentaryLufs() const noexcept
{
    return powerToLufs (meanOfNewest (momentaryBlocks));
}

double GatedLoudness::getShortTermLufs() const noexcept
{
    return powerToLufs (meanOfNewest (shortTermBlocks));
}

// writeIndex is the slot to be written next, so age 1 is the newest block. With writeIndex at 0 in
// a ring of 30, it reads slot 29. Adding the size first keeps the unsigned subtraction from
// wrapping.
double GatedLoudness::meanOfNewest (size_t count) const noexcept
{
    count = std::min (count, numBlocks);
    auto sum = 0.0;

    for (size_t age = 1; age <= count; ++age)
        sum += ring[(writeIndex + ring.size() - age) % ring.size()];

    return count > 0 ? sum / (double) count : 0.0;
}

// Needs at least one stored window, which pushBlock has just added. The gate moves with the mean,
// so the whole list is gone through again each time.
double GatedLoudness::integrate() const noexcept
{
    // 10 LU under the mean, which at least one window is sure to pass.
    const auto relativeGate = 0.1 * gatedSum / (double) gatedPowers.size();
    auto sum = 0.0, count = 0.0;

    for (const auto power : gatedPowers)
    {
        // A weight of 1 or 0 takes the place of a branch in the loop.
        const auto weight = power >= relativeGate ? 1.0 : 0.0;
        sum += weight * power;
        count += weight;
    }

    return powerToLufs (sum / count);
}
