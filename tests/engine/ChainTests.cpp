/*
 * Runs the whole processor on tones and programme material and checks how it copes with unusual
 * input, block sizes, channel counts and calls from the host. The usual method is comparison: one
 * instance meets the odd condition, another gets ordinary conditions or input repaired by hand,
 * and the two outputs must match, in many cases to the last bit. State carries over from one call
 * to the next within a rig, so the order of the calls is part of each test.
 */
#include "host/Programme.h"
#include "support/Blocks.h"
#include "support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace
{
// Hands over the whole buffer in a single call, however long it is, where the rig would split it
// into blocks.
template <typename Sample>
void processAtOnce (PluginProcessor& processor, juce::AudioBuffer<Sample>& audio)
{
    juce::MidiBuffer midi;
    processor.processBlock (audio, midi);
}

/** What a new stereo instance makes of the audio in blocks of the prepared size. */
juce::AudioBuffer<double> processedNormally (juce::AudioBuffer<double> audio)
{
    // The audio comes in by value and is processed in place, so the caller's buffer stays as it
    // was.
    ProcessorRig().process (audio);
    return audio;
}
} // namespace

TEST (Chain, HoldsALoudProgrammeSixteenLuUnderTheCeiling)
{
    ProcessorRig rig;
    // Turning these three down leaves the stabiliser as the stage to be measured.
    rig.set (ParameterIds::foresight, 0.0f);
    rig.set (ParameterIds::composure, 0.0f);
    rig.set (ParameterIds::grip, 0.0f);
    rig.playTone (-11.0 + 3.27, 10.0);

    // The road's spring gives back its share of the 6 dB.
    EXPECT_NEAR (rig.processor.stabiliserCutDb, 6.0 * 37.5 / (37.5 + 9.87), 0.02);
    // 16 under the default ceiling of -1 is -17, and -11 lies 6 above that. The spring's share
    // leaves 6 * 37.5 / 47.37, or about 4.75 dB of cut.
    EXPECT_EQ (rig.processor.getLatencySamples(), 4);
}

TEST (Chain, TakesSamplesThatAreNoNumbersAsSilence)
{
    auto clean = makeProgramme (2, 48000.0, 0.5), poisoned = clean;
    auto position = 1000;

    // The last two are finite doubles but too large for a float, and they count as no numbers too.
    // The step of 777 is odd, so the channel changes each time: 1000 falls in the left, 1777 in
    // the right.
    for (const auto poison : { (double) NAN, HUGE_VAL, -HUGE_VAL, 1.0e39, -1.0e300 })
    {
        clean.setSample (position % 2, position, 0.0);
        poisoned.setSample (position % 2, position, poison);
        position += 777;
    }

    ProcessorRig rig;
    rig.process (poisoned);
    // Silence at just those samples must give the same output to the last bit, so nothing of them
    // may linger in a filter or an envelope.
    EXPECT_EQ (poisoned, processedNormally (clean));
    EXPECT_LE (rig.processor.meter.inputPeakDb[0], 0.0f);
    EXPECT_TRUE (rig.processor.meter.hasIntegratedBoth());
}

TEST (Chain, HoldsSamplesToSixtyDbOverFullScaleAndSoonRecoversFromOne)
{
    ProcessorRig steady;
    const auto steadyDb = finalLevelDb (steady.playTone (-20.0, 1.0));

    // These still fit into a float, so they are held to 60 dB instead of being replaced by
    // silence. The tone then has 15 seconds in which to come back to its usual level.
    for (const auto garbage : { 1.0e6, -1.0e10, 1.0e30 })
    {
        ProcessorRig rig;
        auto audio = makeTone (2, -20.0, 15.0);
        audio.setSample (0, 0, garbage);
        rig.process (audio);

        EXPECT_NEAR (finalLevelDb (audio), steadyDb, 3.0) << garbage;
        EXPECT_FLOAT_EQ (rig.processor.meter.inputPeakDb[0], 60.0f) << garbage;
    }

    // A tone just under the limit must pass unchanged, which shows that the limit doesn't touch
    // what lies below it.
    steady.set (ParameterIds::bypass, 1.0f);
    EXPECT_EQ (steady.playTone (59.99, 0.01), makeTone (2, 59.99, 0.01));
}

TEST (Chain, TakesAutomationThatIsNoNumberAsTheDefault)
{
    ProcessorRig rig, untouched;

    for (auto* parameter : rig.processor.getParameters())
    {
        // Moving away from the default first matters: otherwise a NAN that was simply ignored
        // would pass the test as well.
        parameter->setValueNotifyingHost (0.2f);
        parameter->setValueNotifyingHost (NAN);
    }

    EXPECT_NEAR (finalLevelDb (rig.playTone (0.0, 0.5)), finalLevelDb (untouched.playTone (0.0, 0.5)), 0.001);
}

TEST (Chain, SlicesABlockThatIsLongerThanPrepared)
{
    auto audio = makeProgramme (2, 48000.0, 0.2);
    const auto expected = processedNormally (audio);

    // 0.2 seconds are 9600 samples in one call. The result must equal the one made block by block.
    processAtOnce (ProcessorRig().processor, audio);
    EXPECT_EQ (audio, expected);
}

TEST (Chain, TakesMissingChannelsAsSilent)
{
    auto leftOnly = makeProgramme (1, 48000.0, 0.1), padded = leftOnly;
    // The last argument clears the added channel, so the right side is true silence.
    padded.setSize (2, padded.getNumSamples(), true, true);

    auto expected = processedNormally (padded);
    expected.setSize (1, expected.getNumSamples(), true);
    EXPECT_EQ (processedNormally (leftOnly), expected);

    juce::AudioBuffer<double> noChannels (0, 64), noSamples (2, 0);
    // There is nothing to compare here. The calls only have to return when there are no channels
    // or no samples.
    processAtOnce (ProcessorRig().processor, noChannels);
    processAtOnce (ProcessorRig().processor, noSamples);
}

TEST (Chain, LeavesAudioAloneUntilPrepared)
{
    const auto original = makeProgramme (2, 48000.0, 0.1);
    auto audio = original;
    PluginProcessor processor;

    processAtOnce (processor, audio);
    // Releasing something that was never prepared must not make it start processing either.
    processor.releaseResources();
    processAtOnce (processor, audio);
    EXPECT_EQ (audio, original);
}

TEST (Chain, SinglePrecisionIsTheDoubleResultNarrowed)
{
    juce::AudioBuffer<float> floats, expected;
    juce::AudioBuffer<double> widened;
    floats.makeCopyOf (makeProgramme (2, 48000.0, 0.1));
    // The doubles are widened from the floats, so both runs start from exactly the same numbers
    // and only the final narrowing may differ.
    widened.makeCopyOf (floats);
    expected.makeCopyOf (processedNormally (widened));

    processAtOnce (ProcessorRig().processor, floats);
    EXPECT_EQ (floats, expected);
}

TEST (Chain, BypassPassesAudioWithoutDelayAndResumesWhereItWas)
{
    const auto programme = makeProgramme (2, 48000.0, 0.25);
    ProcessorRig interrupted, steady;
    interrupted.playTone (0.0, 0.2);
    steady.playTone (0.0, 0.2);

    interrupted.set (ParameterIds::bypass, 1.0f);
    // Exact equality also rules out a delay, though the processor reports 4 samples of latency.
    EXPECT_EQ (interrupted.playTone (6.0, 0.3), makeTone (2, 6.0, 0.3));
    EXPECT_NEAR (interrupted.processor.meter.inputPeakDb[0], 6.0, 0.01);
    // The input meter goes on in bypass, while the trim peak stays where the other instance left
    // it.
    EXPECT_EQ (interrupted.processor.meter.trimPeakDb, steady.processor.meter.trimPeakDb);

    interrupted.set (ParameterIds::bypass, 0.0f);
    // The steady rig never heard the bypassed tone, so equal output means that the stages stood
    // still meanwhile.
    EXPECT_EQ (interrupted.playTone (0.0, 0.2), steady.playTone (0.0, 0.2));
}

TEST (Chain, StartsAfreshAfterReleaseOrPrepareAndDropsAPendingSkyTime)
{
    const auto expected = ProcessorRig().playTone (0.0, 0.3);
    ProcessorRig rig;

    rig.processor.setSkyReferenceTime (0.3f);
    EXPECT_GT (finalLevelDb (expected), finalLevelDb (rig.playTone (0.0, 0.3)) + 0.1) << "a shorter time cuts sooner";

    // Two times have to vanish here: the 0.3 used in the last run and the 3.0 that no block has
    // taken up yet.
    rig.processor.setSkyReferenceTime (3.0f);
    rig.processor.releaseResources();
    EXPECT_EQ (rig.processor.meter.samplePeakDb, silenceDb);
    EXPECT_EQ (rig.playTone (0.0, 0.3), expected);

    rig.processor.setSkyReferenceTime (3.0f);
    rig.processor.prepareToPlay (48000.0, 512);
    rig.processor.setPlayHead (nullptr);
    EXPECT_EQ (rig.playTone (0.0, 0.3), expected);
    EXPECT_GT (rig.processor.meter.momentaryLufs, -30.0f) << "without a play head it counts as playing";
}
