/*
 * Covers what a host and a user see of the parameters, and the two features that hang on them:
 * Match, which evens out the loudness of processed and bypassed sound, and the mark for a modified
 * preset. The Match tests first give the meters a loudness, by playing tones or by writing the
 * readings directly, because the switch is refused without one. The tests of the mark call the
 * timer's callback by hand, which makes the moment of the check exact.
 */
#include "support/Blocks.h"
#include "support/MessageLoop.h"
#include "support/ProcessorRig.h"

#include <gtest/gtest.h>

using namespace ParameterIds;

TEST (Parameters, AreTheNineThatProjectsReferTo)
{
    // Each line holds the ID, the name and the texts at the lowest, default and highest value. The
    // lines stand in the order of the parameter indices, which the loop uses to look them up.
    const char* const expected[] { "zk_q38_gain_s Gain: -12.0 dB, 0.0 dB, 12.0 dB",
                                   "zk_q38_composure_s Composure: 0, 50, 100",
                                   "zk_q38_grip_s Grip: 0, 50, 100",
                                   "zk_q38_energy_s Energy: 0, 50, 100",
                                   "zk_q38_foresight_s Foresight: 0, 50, 100",
                                   "zk_q38_ceiling_s Ceiling: -24.0 dB, -1.0 dB, 0.0 dB",
                                   "zk_q38_trim_s Trim: -6.0 dB, 0.0 dB, 6.0 dB",
                                   "zk_q38_bypass_btn Bypass: OFF, OFF, ON",
                                   "zk_q38_match_btn Match: OFF, OFF, ON" };
    const PluginProcessor processor;
    ASSERT_EQ (processor.getParameters().size(), std::ssize (expected));

    for (const auto* p : processor.getParameters())
        EXPECT_EQ (dynamic_cast<const juce::HostedAudioProcessorParameter&> (*p).getParameterID() + " "
                       + p->getName (99) + ": " + p->getText (0.0f, 1) + ", " + p->getText (p->getDefaultValue(), 1)
                       + ", " + p->getText (1.0f, 1),
                   expected[p->getParameterIndex()]);

    // Bypass is the eighth entry in the list, hence index 7.
    EXPECT_EQ (processor.getBypassParameter(), processor.getParameters()[7]);
}

TEST (Parameters, ReadTypedText)
{
    // Typed numbers are held to the range (99 becomes 12) and rounded to the step (37.52 becomes
    // 37.5), and -0.04 loses its minus. Text without a number counts as 0, not as the default: the
    // ceiling shows 0.0 dB rather than -1.0 dB. For a switch, any of these numbers but 0 means ON,
    // even -2.
    const std::array<const char*, 3> cases[] { { gain, "-3.5 dB", "-3.5 dB" }, { gain, "99", "12.0 dB" },
                                               { gain, "-0.04", "0.0 dB" },    { ceiling, "loud", "0.0 dB" },
                                               { trim, "nan", "0.0 dB" },      { grip, " 37.52", "37.5" },
                                               { bypass, "ON", "ON" },         { bypass, "on", "ON" },
                                               { bypass, "1", "ON" },          { match, "-2", "ON" },
                                               { bypass, "OFF", "OFF" },       { match, "0", "OFF" } };
    const PluginProcessor processor;

    for (const auto [id, typed, shown] : cases)
    {
        // The text goes to a normalised value and back, so both directions are covered at once.
        const auto* parameter = processor.parameters.getParameter (id);
        EXPECT_EQ (parameter->getText (parameter->getValueForText (typed), 99), shown) << typed;
    }
}

TEST (Match, TurnsOnlyTheLouderPathDown)
{
    // The input stands at -14. An output of -20 is the quieter one, so the dry path comes down,
    // and at -8 the processed path does. The correction stays short of the measured gap: 6 LU give
    // 5.79 dB, and 40 LU give just 17.58 dB.
    const std::array<float, 3> cases[] { { -20.0f, 0.0f, -5.79f }, { -8.0f, -5.79f, 0.0f }, { -54.0f, 0.0f, -17.58f } };

    for (const auto [outputLufs, processedDb, dryDb] : cases)
    {
        ProcessorRig rig;
        auto& meter = rig.processor.meter;
        // The readings are written straight into the meter and must be there before the switch is
        // set, as it works from them.
        meter.inputIntegratedLufs = -14.0f;
        meter.integratedLufs = outputLufs;

        rig.set (match, 1.0f);
        EXPECT_NEAR (meter.matchGainProcessedDb, processedDb, 0.005);
        EXPECT_NEAR (meter.matchGainDryDb, dryDb, 0.005);

        rig.set (match, 0.0f);
        EXPECT_EQ (meter.matchGainProcessedDb + meter.matchGainDryDb, 0.0f);
    }
}

TEST (Match, MakesBypassAsLoudAsTheProcessedSignal)
{
    for (const auto gainDb : { 2.0f, -2.0f })
    {
        ProcessorRig rig;
        rig.set (gain, gainDb);
        rig.set (foresight, 0.0f);
        rig.playTone (-30.0, 1.0);

        rig.set (match, 1.0f);
        const auto processedDb = finalLevelDb (rig.playTone (-30.0, 0.5));
        // A sine's RMS lies 3.01 dB under its peak, so -30 reads as -33.01. When the gain makes
        // the processed sound louder, it is brought down to that level. When it is quieter it
        // stays as it is, and the dry path has to come down later.
        EXPECT_NEAR (processedDb, -33.01 + std::min (gainDb + toneDroopDb, 0.0), 0.02);
        EXPECT_NEAR (rig.processor.meter.momentaryLufs, -30.26 + gainDb + toneDroopDb, 0.02)
            << "the meters don't hear Match";

        // Now the dry path is heard, and it must be as loud as the processed one just was.
        rig.set (bypass, 1.0f);
        EXPECT_NEAR (finalLevelDb (rig.playTone (-30.0, 0.5)), processedDb, 0.05);
    }
}

TEST (Match, IsNotSpoiltByListeningInBypass)
{
    ProcessorRig rig;
    rig.playTone (-36.0, 5.0);

    rig.set (bypass, 1.0f);
    // Five seconds at 10 dB more would upset the loudness comparison if the integrated meters took
    // them in on one side only.
    rig.playTone (-26.0, 5.0);
    EXPECT_GT (rig.processor.inputLevelDb[0], -31.0f) << "the level meter goes on";

    rig.set (match, 1.0f);
    EXPECT_NEAR (rig.processor.meter.integratedDifference(), 0.0f, 0.3f);
    // With no difference found, Match turns nothing down: -26 - 3.01 = -29.01.
    EXPECT_NEAR (finalLevelDb (rig.playTone (-26.0, 0.2)), -29.01, 0.3);
}

TEST (Match, SwitchesItselfOffWhenPreparingClearsTheMeters)
{
    ProcessorRig rig;
    rig.playTone (-20.0, 0.5);
    rig.set (match, 1.0f);
    ASSERT_EQ (rig.get (match), 1.0f);

    // Preparing clears the loudness that Match was based on, so the switch has to go off in the
    // parameter and in the processor's own value alike.
    rig.processor.prepareToPlay (48000.0, 512);
    EXPECT_EQ (rig.get (match), 0.0f);
    EXPECT_EQ (rig.processor.match, 0.0f);
}

TEST (Match, IsRefusedWithoutLoudnessAndEveryListenerHearsOffLast)
{
    ProcessorRig rig;
    // -1 is no value of a switch, so it shows that the listener has not been called yet.
    auto heard = -1.0f;
    juce::ParameterAttachment listener (*rig.processor.parameters.getParameter (match), [&] (float v) { heard = v; });

    // Nothing has been played, so there is no loudness to work from.
    listener.setValueAsCompleteGesture (1.0f);
    EXPECT_EQ (rig.get (match), 0.0f);
    EXPECT_EQ (rig.processor.match, 0.0f);
    // The listener may hear of the change later, through the message loop. What counts is that the
    // refusal reaches it last, or a button would go on showing ON.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return heard == 0.0f; }));
    EXPECT_EQ ((float) rig.processor.copyState().getChildWithProperty ("id", match)["value"], 0.0f);

    rig.playTone (-20.0, 0.5);
    listener.setValueAsCompleteGesture (1.0f);
    // The switch must also stay on while further audio runs.
    rig.playTone (-20.0, 0.1);
    EXPECT_EQ (rig.get (match), 1.0f);
    EXPECT_EQ (rig.processor.match, 1.0f);
}

TEST (ModifiedMark, WaitsForAnEditSinceTheLastRestoreOrClearing)
{
    ProcessorRig rig;
    auto& processor = rig.processor;

    const auto isMarkedAtNextTick = [&]
    {
        processor.startTimer (PluginProcessor::modifiedMarkTimerId, 1000);
        processor.timerCallback (PluginProcessor::modifiedMarkTimerId);
        // The timer keeps running for as long as no mark is set and stops once there is one.
        EXPECT_EQ (processor.isTimerRunning (PluginProcessor::modifiedMarkTimerId), processor.modifiedMark == 0);
        // The mark has to appear both in the member and in the extra state.
        return processor.modifiedMark == 1 && (int) processor.getExtraStateValue (ExtraKeys::redDotState) == 1;
    };

    const auto untouched = rig.saveState();
    // This edit is undone by the restore. Match and preparing come after it, but neither counts as
    // an edit.
    rig.set (grip, 10.0f);
    rig.restoreState (untouched);
    rig.set (match, 1.0f);
    rig.processor.prepareToPlay (44100.0, 64);
    EXPECT_FALSE (isMarkedAtNextTick());

    rig.set (grip, 10.0f);
    EXPECT_TRUE (isMarkedAtNextTick());

    // Clearing forgets the edit as well, so the next tick must not bring the mark back.
    processor.clearModifiedMark();
    EXPECT_FALSE (isMarkedAtNextTick());
}
