/*
 * Tracks two mean powers of the main channels, one K-weighted and one plain, each through a
 * one-pole smoother that runs sample by sample. The plain one's decay is fixed in prepare, while
 * the weighted one's follows a time constant that can be set at once or moved a little with each
 * call. The level getters turn the powers that process last stored into dB. prepare has to run
 * first, since it sizes the buffer that process fills.
 */
#include "engine/dsp/SkyReferenceLoudness.h"

#include "engine/dsp/Decibels.h"
#include "engine/dsp/TimeConstants.h"

namespace
{
double limitTime (double seconds) noexcept
{
    return std::clamp<double> (seconds, SkyReferenceLoudness::shortestSeconds, SkyReferenceLoudness::longestSeconds);
}
} // namespace

void SkyReferenceLoudness::prepare (double newSampleRate, const ChannelLists& lists, int maxBlockSize)
{
    constexpr auto rawSeconds = 0.05;

    sampleRate = newSampleRate;
    channelList = lists.mainChannels;
    // Without main channels this is 0, so both gains in process are 0 and nothing is divided by
    // zero.
    inverseChannelCount = lists.numMainChannels > 0 ? 1.0 / lists.numMainChannels : 0.0;
    weighting.prepare (sampleRate, channelList, maxBlockSize);
    rawPowers.resize ((size_t) maxBlockSize);
    rawDecay = decayPerSampleFor (rawSeconds, sampleRate);
    reset();
}

void SkyReferenceLoudness::reset() noexcept
{
    weighting.reset();
    kPower = rawPower = 0.0;
    setTime (defaultSeconds);
}

void SkyReferenceLoudness::setTime (float seconds) noexcept
{
    timeConstant = limitTime (seconds);
    updateCoefficient();
}

void SkyReferenceLoudness::updateTimeConstant (float slowSlopeDbPerSecond, float foresight) noexcept
{
    // The time constant that suits a slope is how long the level would take to move this far.
    constexpr auto travelDb = 40.0;
    constexpr auto blocksToFall = 10.0, blocksToRise = 40.0;

    // At 80 dB per second, 40 dB take 0.5 s. The floor of 0.25 keeps a level at rest from dividing
    // by zero: it gives 4 s, which the limit brings down to 3 s.
    const auto suitedSeconds = limitTime (1.0 / std::max (std::abs (slowSlopeDbPerSecond) / travelDb, 0.25));
    const auto target = defaultSeconds + foresight * (suitedSeconds - defaultSeconds);
    // The share is per call, not per second: about 0.095 of the distance when the time constant
    // falls and 0.025 when it rises.
    const auto share = 1.0 - std::exp (-1.0 / (timeConstant > target ? blocksToFall : blocksToRise));

    timeConstant = limitTime (timeConstant + (target - timeConstant) * share);
    updateCoefficient();
}

void SkyReferenceLoudness::updateCoefficient() noexcept
{
    kDecay = decayPerSampleFor (timeConstant, sampleRate);
}

void SkyReferenceLoudness::process (Block block) noexcept
{
    const auto kPowers = weighting.process (block);
    std::fill_n (rawPowers.begin(), block.numSamples, 0.0);

    for (const auto channel : channelList)
        juce::FloatVectorOperations::addWithMultiply (rawPowers.data(), block[channel].data(), block[channel].data(),
                                                      block.numSamples);

    const auto kGain = (1.0 - kDecay) * inverseChannelCount, rawGain = (1.0 - rawDecay) * inverseChannelCount;
    auto k = kPower, raw = rawPower;

    for (size_t i = 0; i < block.numSamples; ++i)
    {
        k = k * kDecay + kPowers[i] * kGain;
        raw = raw * rawDecay + rawPowers[i] * rawGain;
    }

    kPower = k;
    rawPower = raw;
}

float SkyReferenceLoudness::levelLufs() const noexcept
{
    constexpr auto lufsOffsetDb = 0.691;
    return (float) (powerToDb (kPower) - lufsOffsetDb);
}

float SkyReferenceLoudness::rawLevelDb() const noexcept
{
    return (float) powerToDb (rawPower);
}
