/*
 * Runs the audio chain: each host buffer is cut into slices that fit a double-precision work
 * buffer, processed there and written back. A slice passes gain, limiting, trim and finally the
 * Match gain, with the meters tapping the signal between these steps; bypass skips all but
 * metering and Match. The limiter works on oversampled audio and hands one ceiling and one list of
 * cuts from stage to stage. Preparation must come first, because it sizes every buffer and a
 * buffer without channels makes processing return at once. Settings arrive through cached
 * parameter values that are read as each slice runs.
 */
#include "engine/PluginProcessor.h"
#include "engine/dsp/BlockOperations.h"
#include "engine/dsp/TimeConstants.h"

namespace
{
float asFraction (float percent) noexcept
{
    return std::clamp (percent / 100.0f, 0.0f, 1.0f);
}

// The result points into the buffer and owns nothing, so writing to it changes the buffer. It
// covers the first numSamples of every channel, which must not exceed the buffer's length.
Block startOf (juce::AudioBuffer<double>& buffer, size_t numSamples) noexcept
{
    return { buffer.getArrayOfWritePointers(), buffer.getNumChannels(), numSamples };
}

/** A sample that isn't finite, even as a float, would poison the filters for good, and a huge one would duck the
    output for minutes.
*/
template <typename Sample>
Sample sanitise (Sample x) noexcept
{
    constexpr Sample loudest = 1000; // +60 dBFS

    // A NaN fails the comparison and becomes 0, as does infinity or a double such as 1e39 that no
    // float can hold. A finite 2500 passes here and is then clamped to 1000.
    const auto finite = std::abs (x) <= std::numeric_limits<float>::max() ? x : Sample();
    return std::clamp (finite, -loudest, loudest);
}

/** Channels that the host left out are silent. */
template <typename Sample>
void readFromHost (const juce::AudioBuffer<Sample>& host, int start, Block block) noexcept
{
    for (int channel = 0; channel < block.numChannels; ++channel)
    {
        if (channel < host.getNumChannels())
            std::ranges::transform (std::span (host.getReadPointer (channel, start), block.numSamples),
                                    block[channel].begin(), sanitise<Sample>);
        else
            std::ranges::fill (block[channel], 0.0);
    }
}

// Host channels beyond the block's are left as they are.
template <typename Sample>
void writeToHost (Block block, juce::AudioBuffer<Sample>& host, int start) noexcept
{
    for (int channel = 0; channel < std::min (block.numChannels, host.getNumChannels()); ++channel)
        std::ranges::transform (block[channel], host.getWritePointer (channel, start),
                                [] (double x) { return static_cast<Sample> (x); });
}
} // namespace

void PluginProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    constexpr auto indicatorHoldSeconds = 0.08;

    // The layout comes first, since the buffers and stages below are sized from channelLists.
    analyseLayout();
    applyStoredReference();

    // At least one sample, because processInSlices advances by this buffer's length and would
    // never end with a length of 0.
    const auto maxBlockSize = std::max (1, maximumExpectedSamplesPerBlock);
    doubleBuffer.setSize (channelLists.numChannels, maxBlockSize);
    inputFold51.setSize (numReference51Channels, maxBlockSize);
    outputFold51.setSize (numReference51Channels, maxBlockSize);
    // One entry for each oversampled sample of the largest slice. Shorter slices use only the
    // front of these, so limit() never has to resize them.
    linkedPeaks.resize ((size_t) (Oversampler8x::factor * maxBlockSize));
    cutsDb.resize (linkedPeaks.size());

    oversampler.prepare (maxBlockSize, channelLists.numChannels);
    gripLimiter.prepare (Oversampler8x::factor * sampleRate);
    stabiliser.prepare (sampleRate);
    skyReference.prepare (sampleRate, channelLists, maxBlockSize);
    energyStage.prepare (sampleRate, channelLists, maxBlockSize);
    meter.prepare (sampleRate, channelLists, maxBlockSize);
    inputLevel.prepare (sampleRate);

    indicatorHoldSamples = samplesIn (indicatorHoldSeconds, sampleRate);
    indicatorCountdown = 0;
    gainReductionActive = false;
    std::ranges::fill (inputLevelDb, silenceDb);
    clearPublishedCuts();
    skyTimePending = false;

    // After the meters, so that an active Match finds its loudness gone and switches itself off.
    for (const auto& id : parameterIds)
        parameterChanged (id, *parameters.getRawParameterValue (id));

    setLatencySamples (Oversampler8x::latencySamples);
}

void PluginProcessor::releaseResources()
{
    oversampler.reset();
    gripLimiter.reset();
    stabiliser.reset();
    skyReference.reset();
    energyStage.reset();
    meter.reset();
    clearPublishedCuts();
    skyTimePending = false;
}

void PluginProcessor::analyseLayout()
{
    const auto layout = getMainInputLayout();
    channelLists = makeChannelLists (layout);

    // A layout that names no main channels falls back to lists made from the bare input count. The
    // roles for the 5.1 fold still come from the layout itself.
    if (channelLists.numMainChannels == 0)
        channelLists = makeChannelListsForCount (getTotalNumInputChannels());

    channelRoles = buildChannelRoleMap (layout);
}

void PluginProcessor::clearPublishedCuts() noexcept
{
    stabiliserCutDb = 0.0f;
    grStripLevelDb = 0.0f;
    grStripGripPeak = 0.0f;
}

//==============================================================================
void PluginProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    processInSlices (buffer);
}

void PluginProcessor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    processInSlices (buffer);
}

// The stages only ever see our own buffer, so whatever the host hands over, they get what they were prepared for.
template <typename Sample>
void PluginProcessor::processInSlices (juce::AudioBuffer<Sample>& host)
{
    const auto numSamples = host.getNumSamples();
    const auto isPrepared = doubleBuffer.getNumChannels() > 0;

    if (numSamples <= 0 || ! isPrepared)
        return;

    const juce::ScopedNoDenormals noDenormals;

    // Outputs without a matching input may arrive holding leftovers, so they are silenced before
    // anything is read or written.
    for (int extra = getTotalNumInputChannels(); extra < std::min (getTotalNumOutputChannels(), host.getNumChannels());
         ++extra)
        host.clear (extra, 0, numSamples);

    // Transport and requests are handled once per host buffer, so all of its slices run under the
    // same transport state.
    followTransport();
    takeRequests();

    for (int start = 0; start < numSamples; start += doubleBuffer.getNumSamples())
    {
        // With room for 512 samples, a host buffer of 1200 gives slices of 512, 512 and 176.
        const auto slice = startOf (doubleBuffer, (size_t) std::min (doubleBuffer.getNumSamples(), numSamples - start));

        readFromHost (host, start, slice);
        processBlockInternal (slice);
        writeToHost (slice, host, start);
    }
}

void PluginProcessor::followTransport()
{
    const auto* transport = getPlayHead();
    const auto position = transport != nullptr ? transport->getPosition() : juce::nullopt;
    // A host that offers no playhead or no position counts as playing, so the meters still run
    // there.
    const auto playing = ! position.hasValue() || position->getIsPlaying();

    // Only the change from stopped to playing clears the readings; they survive a stop.
    if (playing && ! wasPlaying)
        meter.resetAllReadings();

    meter.running = wasPlaying = playing;
    // A tempo of 0 means that the host gave none.
    hostTempoBpm = position.hasValue() ? position->getBpm().orFallback (0.0) : 0.0;
}

void PluginProcessor::takeRequests() noexcept
{
    meter.carryOutRequestedResets();

    // The exchange takes each request once. Whoever makes one must store the seconds before
    // raising the flag, or the old time would be used.
    if (skyTimePending.exchange (false))
        skyReference.setTime (requestedSkySeconds);
}

void PluginProcessor::processBlockInternal (Block block) noexcept
{
    const auto matchOn = match > 0.5f;
    const auto use51 = meterReference51 && layoutBeyond51;

    meter.setReference51 (use51);
    meter.updateInputPeakHolds (block);

    if (bypass > 0.5f)
    {
        // In bypass the meter shows the untouched input, since neither the input gain nor Match
        // has been applied yet.
        updateInputMeter (block);
        applyGainDb (block, matchOn ? meter.matchGainDryDb.load() : 0.0f);
        return;
    }

    // Not in bypass: Match compares the two loudnesses, so both must be of the same audio.
    meter.measureInput (use51 ? fold (block, inputFold51) : block);

    // The loudness for Match was measured before this gain, while the input meter reads after it.
    applyGainDb (block, gainDb);
    updateInputMeter (block);
    limit (block);

    // The meter's copy is also the value applied, so both agree even if the parameter moves in
    // between.
    meter.trimDb = trimDb;
    applyGainDb (block, meter.trimDb);
    measureOutput (block, use51);
    // Applied after the output is measured, so the Match gain never enters the loudness it is
    // compared by.
    applyGainDb (block, matchOn ? meter.matchGainProcessedDb.load() : 0.0f);
}

void PluginProcessor::limit (Block block) noexcept
{
    // Read once, so that every stage works to the same values.
    const float ceiling = ceilingDb;
    const auto foresightFraction = asFraction (foresight);

    // The stabiliser runs further down, so its slope here is the one left by the previous slice.
    // The same holds for the energy offset passed to it below.
    skyReference.updateTimeConstant (stabiliser.getSlowSlope(), foresightFraction);
    skyReference.process (block);

    const auto oversampled = oversampler.upsample (block);
    const auto peaks = std::span (linkedPeaks).first (oversampled.numSamples);
    const auto cuts = std::span (cutsDb).first (oversampled.numSamples);
    // The main channels share one row of peaks and later one row of cuts, which keeps their
    // balance. Channels outside that list get no cuts and meet only the clipper.
    findLinkedPeaks (oversampled, channelLists.mainChannels, peaks);

    gripLimiter.setParameters (asFraction (grip), ceiling);
    // The grip limiter goes before the stabiliser: both work on the same cuts, and the stabiliser
    // also needs the grip's result as roadDb.
    const auto gripCutDb = gripLimiter.process (peaks, cuts);

    stabiliser.process ({ .composure = asFraction (composure),
                          .foresight = foresightFraction,
                          .ceilingDb = ceiling,
                          .skyLufs = skyReference.levelLufs(),
                          .rawLevelDb = skyReference.rawLevelDb(),
                          .roadDb = gripCutDb,
                          .energyOffsetDb = energyStage.getOffsetDb() },
                        peaks, cuts);

    applyCuts (oversampled, channelLists.mainChannels, cuts);
    publishGainReduction (stabiliser.getCutDb(), gripCutDb, (int) block.numSamples);

    // The clipper follows the cuts and takes every channel, to deal with whatever still exceeds
    // the ceiling.
    ceilingClipper.setCeiling (ceiling);
    ceilingClipper.process (oversampled);
    // True peaks are read while the audio is still oversampled, sample peaks once it is back at
    // the host's rate. Both come before the energy stage and the trim.
    meter.measureTruePeak (oversampled);

    oversampler.downsample (block);
    meter.measureSamplePeaks (block);

    energyStage.setAmount (asFraction (energy));
    energyStage.process (block, ceiling);
}

//==============================================================================
void PluginProcessor::updateInputMeter (Block block) noexcept
{
    inputLevel.process (block);

    for (size_t side = 0; side < inputLevelDb.size(); ++side)
        inputLevelDb[side] = inputLevel.getLevelDb (side);
}

// Publishes the cuts of one slice. Cuts come in as positive decibels, and the strip level is the
// negated one: a cut of 3 dB is shown as -3.
void PluginProcessor::publishGainReduction (float stabiliserCut, float gripCut, int numSamples) noexcept
{
    constexpr auto indicatorThresholdDb = 1.5f;

    stabiliserCutDb = stabiliserCut;
    grStripLevelDb = -stabiliserCut;
    raiseHeld (grStripGripPeak, gripCut);
    meter.updateGainReduction (stabiliserCut, gripCut, numSamples);

    // A grip cut above 1.5 dB restarts the hold, and quieter slices run it down. At 48 kHz, 0.08 s
    // is 3840 samples, so with slices of 512 the indicator goes out on the eighth quiet one.
    indicatorCountdown =
        gripCut > indicatorThresholdDb ? indicatorHoldSamples : std::max (0, indicatorCountdown - numSamples);
    gainReductionActive = indicatorCountdown > 0;
}

// Expects the block after trim but before the Match gain. Trim peak and correlation use the full
// layout, loudness the 5.1 fold if one is in use.
void PluginProcessor::measureOutput (Block block, bool use51) noexcept
{
    const auto reference = use51 ? fold (block, outputFold51) : block;

    meter.measureTrimPeak (block);
    meter.measureOutput (reference);

    // Without a fold there is nothing separate to measure, so the 5.1 reading takes over the
    // ordinary true peak.
    if (use51)
        meter.measureTruePeak51 (reference);
    else
        meter.copyTruePeakTo51();

    meter.measureCorrelation (block);
}

// The returned block lies in the given storage and holds only until the next fold into it. The
// storage must have the channels and length set in prepareToPlay.
Block PluginProcessor::fold (Block block, juce::AudioBuffer<double>& storage) const noexcept
{
    const auto folded = startOf (storage, block.numSamples);
    foldToReference51 (block, folded, channelRoles);
    return folded;
}
