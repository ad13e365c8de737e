/*
 * Drives the processor with tones, mostly, and reads the meter values meant for display: where
 * each is taken, how long it is held and what resets it. Audio processing updates the readings, so
 * a changed setting, a transport change or a reset request shows only after another block.
 * Stopping the transport freezes the statistics while live readings go on.
 */
#include "support/Blocks.h"
#include "support/ProcessorRig.h"

#include <gtest/gtest.h>

TEST (Readings, EachPeakIsTakenAtItsOwnPlaceInTheChain)
{
    ProcessorRig rig (juce::AudioChannelSet::create5point1());
    const auto& meter = rig.processor.meter;
    rig.set (ParameterIds::gain, 4.0f);
    rig.set (ParameterIds::trim, -3.0f);
    rig.set (ParameterIds::foresight, 0.0f);
    // A near-silent lead-in, as the true peak takes up a new trim only one block later.
    rig.playTone (-200.0, 0.01);

    auto audio = makeTone (6, -30.0, 2.0);
    audio.applyGain (1, 0, audio.getNumSamples(), levelOf (-6.0));
    audio.applyGain (3, 0, audio.getNumSamples(), levelOf (-12.0));
    rig.process (audio);

    // Input peaks are taken before the gain, so channel 1 reads -30 - 6 = -36. Its input level
    // comes after the gain of 4 and averages the rectified sine, which lies 3.92 dB under the
    // peak: -32 - 3.92 = -35.92. Sample and LFE peaks include the gain but not the trim; trim and
    // true peaks include both, -30 + 4 - 3 = -29.
    EXPECT_NEAR (meter.inputPeakDb[0], -30.0, 0.01);
    EXPECT_NEAR (meter.inputPeakDb[1], -36.0, 0.01);
    EXPECT_NEAR (rig.processor.inputLevelDb[1], -32.0 + dbOf (2.0 / juce::MathConstants<double>::pi), 0.05);
    EXPECT_NEAR (meter.samplePeakDb, -26.0, 0.1);
    EXPECT_NEAR (meter.lfePeakDb, -38.0, 0.1);
    EXPECT_NEAR (meter.trimPeakDb, -29.0, 0.1);
    EXPECT_NEAR (meter.truePeakDbtp, -29.0, 0.15);
    EXPECT_EQ (meter.truePeak51Db, meter.truePeakDbtp);
    EXPECT_EQ (meter.peakToLoudnessRatio(), meter.truePeakDbtp - meter.integratedLufs);
}

TEST (Readings, TruePeakFollowsTrimOneBlockLaterAndLatchesAnOver)
{
    ProcessorRig rig;
    const auto& meter = rig.processor.meter;
    rig.set (ParameterIds::trim, 6.0f);

    rig.playTone (0.0, 0.01);
    EXPECT_GT (meter.trimPeakDb, 0.0f);
    // The true peak of this block was still taken with the old trim. The second loud block passes
    // 0, and the flag then has to outlast the quiet tone.
    EXPECT_FALSE (meter.truePeakOver);

    rig.playTone (0.0, 0.01);
    rig.playTone (-60.0, 0.1);
    EXPECT_TRUE (meter.truePeakOver);
}

TEST (Readings, CorrelationCoversTheLastSecond)
{
    ProcessorRig rig;

    // Each case plays 1.5 s, so nothing of the one before is left in the last second. The level of
    // the right side doesn't matter, only its sign, and a silent side reads as 1.
    for (auto [rightGain, correlation] : { std::pair { -0.5, -1.0 }, { 1.0, 1.0 }, { -1.0, -1.0 }, { 0.0, 1.0 } })
    {
        auto audio = makeTone (2, -40.0, 1.5);
        audio.applyGain (1, 0, audio.getNumSamples(), rightGain);
        rig.process (audio);
        EXPECT_NEAR (rig.processor.meter.correlation, correlation, 0.001) << rightGain;
    }

    ProcessorRig mono (juce::AudioChannelSet::mono());
    mono.playTone (-20.0, 0.1);
    EXPECT_FLOAT_EQ (mono.processor.meter.correlation, 1.0f);
    // In mono the second slot shows the one channel again.
    EXPECT_NEAR (mono.processor.meter.inputPeakDb[1], -20.0, 0.01);
}

TEST (Readings, GripIsHeldForHalfASecondAndThenFalls)
{
    LoudnessMeter meter;
    meter.prepare (48000.0, makeChannelListsForCount (2), 512);
    meter.updateGainReduction (2.0f, 3.0f, 512);

    // Half a second is 24,000 samples. The second step ends 2400 past that and has lost 1 dB, so
    // the fall is 1 dB per 2400 samples, or 20 dB a second. It stops at 0.
    for (auto [numSamples, heldDb] : { std::pair { 23000, 3.0f }, { 3400, 2.0f }, { 2400, 1.0f }, { 9000, 0.0f } })
    {
        meter.updateGainReduction (1.0f, 0.0f, numSamples);
        EXPECT_NEAR (meter.grGripHoldDb, heldDb, 1.0e-5);
    }

    EXPECT_EQ (meter.grStabiliserDb, 1.0f);
    // The largest total, 2 + 3 from the first update, is kept, while the stabiliser's value
    // follows the latest one.
    EXPECT_EQ (meter.grTotalMaxDb, 5.0f);
}

TEST (Readings, GainLightsForEightyMillisecondsAfterGripCutsMoreThanOneAndAHalfDb)
{
    ProcessorRig rig;
    auto& processor = rig.processor;
    rig.prepare (juce::AudioChannelSet::stereo(), 48000.0, 48);

    // Both readings are negative, so the sustained one less the peak is Grip's own share as a
    // positive number. Reading also clears the peak, which ties each result to its own
    // millisecond.
    const auto cutInNextMillisecond = [&] (double level)
    {
        auto audio = makeConstant (2, 48, level);
        rig.process (audio);
        const auto reduction = processor.readGainReduction();
        return reduction.sustainedDb - reduction.peakDb;
    };

    // A level that creeps up through Grip's knee.
    for (auto levelDb = -8.0; levelDb < -1.0; levelDb += 0.02)
    {
        const auto cutDb = cutInNextMillisecond (levelOf (levelDb));

        // So close to the threshold, rounding could decide either way, so these values aren't
        // judged.
        if (std::abs (cutDb - 1.5f) > 0.001f)
        {
            ASSERT_EQ (processor.gainReductionActive, cutDb > 1.5f) << cutDb;
        }
    }

    auto millisecondsHeld = 0;

    // The count starts over as long as the cut is still above 1.5 dB, so it covers only the time
    // after it fell below. The limit of 1000 ends the loop if the light never goes out.
    while (processor.gainReductionActive && millisecondsHeld < 1000)
        millisecondsHeld = cutInNextMillisecond (0.0) > 1.5f ? 0 : millisecondsHeld + 1;

    EXPECT_EQ (millisecondsHeld, 80);
}

TEST (Readings, AStoppedTransportFreezesOnlyTheStatisticsAndStartingResetsThem)
{
    ProcessorRig rig;
    auto& processor = rig.processor;
    rig.playTone (-20.0, 0.5);
    const float integrated = processor.meter.integratedLufs, peak = processor.meter.samplePeakDb;

    rig.playing = false;
    rig.tempoBpm = 93.0;
    // Loud enough to raise both statistics if they weren't frozen. The input level, the tempo and
    // the gain reduction must still follow it.
    rig.playTone (6.0, 0.5);
    EXPECT_EQ (processor.meter.integratedLufs, integrated);
    EXPECT_EQ (processor.meter.samplePeakDb, peak);
    EXPECT_GT (processor.inputLevelDb[0], -3.0f);
    EXPECT_EQ (processor.hostTempoBpm, 93.0);
    EXPECT_TRUE (processor.gainReductionActive);

    // Reading has a side effect: the first call takes the peak away, and the second is left with
    // the sustained value alone. More than one reader would take peaks from each other.
    const auto first = processor.readGainReduction(), second = processor.readGainReduction();
    EXPECT_LT (first.sustainedDb, -3.0f);
    EXPECT_LT (first.peakDb, first.sustainedDb - 9.0f);
    EXPECT_EQ (second.peakDb, first.sustainedDb) << "a peak is counted once";

    rig.playTone (-60.0, 0.2);
    EXPECT_FALSE (processor.gainReductionActive);

    // Taken before the start, as this peak is held across it, whereas the sample peak starts again
    // from the quiet tone.
    const float truePeak51 = processor.meter.truePeak51Db;
    rig.playing = true;
    rig.playTone (-60.0, 0.01);
    EXPECT_EQ (processor.meter.integratedLufs, silenceDb);
    EXPECT_LT (processor.meter.samplePeakDb, -59.0f);
    EXPECT_EQ (processor.meter.truePeak51Db, truePeak51);
}

TEST (Readings, RequestedResetsAreCarriedOutByTheNextBlock)
{
    ProcessorRig rig;
    auto& meter = rig.processor.meter;
    rig.playTone (-20.0, 3.0);
    rig.playTone (-40.0, 2.0);
    // Requests must be carried out with the transport stopped as well, so each one is followed by
    // a millisecond of audio.
    rig.playing = false;

    meter.requestResetLoudnessRangeHistory();
    // The request alone changes nothing; the old range stays until a block is processed.
    EXPECT_GT (meter.loudnessRangeLu, 1.0f);
    rig.playTone (-40.0, 0.001);
    EXPECT_EQ (meter.loudnessRangeLu, 0.0f);
    // Each smaller reset keeps to its own readings: the range leaves the integrated values alone,
    // and those leave the momentary one.
    EXPECT_TRUE (meter.hasIntegratedBoth());

    meter.requestResetIntegrated();
    rig.playTone (-40.0, 0.001);
    EXPECT_EQ (meter.inputIntegratedLufs, silenceDb);
    EXPECT_EQ (meter.integratedLufs, silenceDb);
    EXPECT_GT (meter.momentaryLufs, -50.0f);

    meter.requestResetAllReadings();
    rig.playTone (-40.0, 0.001);

    // The block that carried out the reset held a tone at -40, and yet none of these may have
    // picked it up.
    for (const auto* reading : { &meter.momentaryLufs, &meter.shortTermLufs, &meter.truePeakDbtp, &meter.samplePeakDb,
                                 &meter.trimPeakDb, &meter.inputPeakDb[0], &meter.inputPeakDb[1] })
        EXPECT_EQ (*reading, silenceDb);
}
