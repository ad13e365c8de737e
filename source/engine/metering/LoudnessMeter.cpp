/*
 * Feeds input and output through their own gated loudness measurement and publishes the results as
 * atomics. Each finished block comes back through a callback, which pushes it and refreshes the
 * readings of that side. About once a second the output's short-term loudness also goes into the
 * history behind the loudness range. The integrated values of both sides then give the gains that
 * match the two paths.
 */
#include "engine/metering/LoudnessMeter.h"

#include "engine/dsp/TimeConstants.h"

void LoudnessMeter::prepare (double sampleRate, const ChannelLists& lists, int maxBlockSize)
{
    constexpr auto gripHoldSeconds = 0.5, gripFallDbPerSecond = 20.0;

    input.prepare (sampleRate, lists, maxBlockSize);
    output.prepare (sampleRate, lists, maxBlockSize);
    shortTermHistory.prepare();
    oversampler.prepare (maxBlockSize, numReference51Channels);
    lfeList = lists.lfeChannels;
    correlationWindow.prepare (sampleRate);
    holdSamples = samplesIn (gripHoldSeconds, sampleRate);
    decayPerSample = (float) (gripFallDbPerSecond / sampleRate);
    // Comes last, as it clears the state of the members prepared above.
    reset();
}

// The order of the test matters: while running is false the exchange is skipped, so the old
// setting stays on record and the change is noticed by the first call after running is true again.
void LoudnessMeter::setReference51 (bool shouldUse) noexcept
{
    if (running && std::exchange (reference51Applied, shouldUse) != shouldUse)
        restartReference();
}

void LoudnessMeter::measureInput (Block block) noexcept
{
    if (running)
        input.measure (block, reference51Applied, [this] (double power) { pushInputBlock (power); });
}

void LoudnessMeter::measureOutput (Block block) noexcept
{
    if (running)
        output.measure (block, reference51Applied, [this] (double power) { pushOutputBlock (power); });
}

void LoudnessMeter::pushInputBlock (double power) noexcept
{
    input.pushBlock (power);
    inputIntegratedLufs = (float) input.getIntegratedLufs();
}

void LoudnessMeter::pushOutputBlock (double power) noexcept
{
    output.pushBlock (power);
    momentaryLufs = (float) output.getMomentaryLufs();
    shortTermLufs = (float) output.getShortTermLufs();
    integratedLufs = (float) output.getIntegratedLufs();

    // Ten blocks make a second, so this reaches 0 on every tenth. After a fresh start the first
    // value is added at block 30, when the short-term window has just filled.
    rangeDecimation = (rangeDecimation + 1) % GatedLoudness::blocksPerSecond;

    if (rangeDecimation == 0 && output.hasFullShortTerm())
    {
        shortTermHistory.add (output.getShortTermLufs());
        loudnessRangeLu = shortTermHistory.computeLoudnessRange();
    }
}

//==============================================================================
float LoudnessMeter::peakToLoudnessRatio() const noexcept
{
    // Each atomic is read once into a local, so the value that is tested is also the one
    // subtracted, even if the audio thread writes in between.
    const float peakDb = truePeakDbtp, loudnessLufs = integratedLufs;
    return peakDb > silenceDb && loudnessLufs > silenceDb ? peakDb - loudnessLufs : 0.0f;
}

bool LoudnessMeter::hasIntegratedBoth() const noexcept
{
    // A missing measurement shows up as NaN, so this and computeMatchGains share one test.
    return std::isfinite (integratedDifference());
}

float LoudnessMeter::integratedDifference() const noexcept
{
    const float inputLufs = inputIntegratedLufs, outputLufs = integratedLufs;
    return inputLufs > silenceDb && outputLufs > silenceDb ? inputLufs - outputLufs
                                                           : std::numeric_limits<float>::quiet_NaN();
}

bool LoudnessMeter::computeMatchGains() noexcept
{
    constexpr auto limitDb = 18.0f;

    const auto difference = integratedDifference();

    if (! std::isfinite (difference))
    {
        clearMatchGains();
        return false;
    }

    // Close to the plain difference when it is small, and held within 18 dB either way when it is
    // large. An input at -20 and an output at -14 differ by -6, which gives about -5.8.
    const auto offsetDb = limitDb * std::tanh (difference / limitDb);
    // At most one of the two gains is below 0, as their offsets have opposite signs. Here -5.8
    // turns the processed path down and leaves the dry one at 0, so neither is ever boosted.
    matchGainProcessedDb = std::min (0.0f, offsetDb);
    matchGainDryDb = std::min (0.0f, -offsetDb);
    return true;
}

void LoudnessMeter::clearMatchGains() noexcept
{
    matchGainProcessedDb = 0.0f;
    matchGainDryDb = 0.0f;
}
