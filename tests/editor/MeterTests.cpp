/*
 * Follows readings from the audio or the meter to the window, and clicks from the window back to
 * the processor. Apart from the first test, which lets the editor's own timers run, the meters
 * here move only on tick(), so the usual order is to play or click, then tick, then read. Clicks
 * whose reset is left to the audio thread need a further block of audio in between. State is saved
 * from one rig and restored into another to show what a project keeps.
 */
#include "editor/EditorRig.h"
#include "support/MessageLoop.h"

#include <gmock/gmock.h>

using namespace Gestures;

namespace
{
using Row = LoudnessRow;
using Set = juce::AudioChannelSet;

TEST (Meters, MoveWithTheAudioByThemselves)
{
    // A plain processor rig, since EditorRig would stop the timers this test is about. It is
    // declared before the editor, so the editor is destroyed first.
    ProcessorRig rig;
    // Unlike createEditorIfNeeded(), this does not make it the processor's active editor, so no
    // editorBeingDeleted() call is due.
    const std::unique_ptr<juce::AudioProcessorEditor> editor (rig.processor.createEditor());
    const auto& input = find<InputMeter> (*editor);
    const auto& strip = find<GRStrip> (*editor);
    const auto& readings = find<LoudnessPanel> (*editor).getReadings();

    rig.set (ParameterIds::gain, 12.0f);
    auto audio = makeTone (2, -3.0, 4.0);
    // Halves the second channel and inverts it, which puts it 6 dB lower and makes the correlation
    // negative.
    audio.applyGain (1, 0, audio.getNumSamples(), -0.5);
    rig.process (audio);

    const auto stripShowsASpike = [&strip]
    {
        for (int column = 0; column < GRStrip::numColumns; ++column)
            if (const auto sample = strip.getSample (column);
                sample.peakDb < sample.sustainedDb && sample.sustainedDb < 0.0f)
                return true;

        return false;
    };

    // Waits for all three meters at once, because they need not be updated at the same moment.
    ASSERT_TRUE (runMessageLoopUntil (
        [&] { return input.getLevels()[0] > -60.0f && stripShowsASpike() && readings.integratedLufs > -60.0f; }));

    // The holds show the -3 dB of the tone itself, so the 12 dB of gain must not count towards
    // them.
    EXPECT_NEAR (input.getPeakHolds()[0], -3.0f, 0.05f);
    EXPECT_NEAR (input.getPeakHolds()[1], -9.0f, 0.05f);
    // Only the difference is checked, as the levels themselves depend on the moment at which the
    // wait ended.
    EXPECT_NEAR (input.getLevels()[0] - input.getLevels()[1], 6.0f, 0.05f);
    EXPECT_EQ (readings.correlationState, CorrelationState::negative);
    EXPECT_LT (readings.grMaxDb, -6.0f);
}

TEST (Meters, EachRowShowsItsOwnReading)
{
    using Readings = LoudnessPanel::Readings;
    EditorRig rig (Set::create5point1());
    auto& meter = rig.processor.meter;
    // Grows by one for each row, so no two readings share a value and a mixed-up pair would fail.
    auto value = 0.0f;

    // The meter keeps gain reduction as a positive number and the panel shows it as a negative
    // one, hence the sign.
    for (const auto& [measured, shown, sign] : { std::tuple { &meter.integratedLufs, &Readings::integratedLufs, 1.0f },
                                                 { &meter.shortTermLufs, &Readings::shortTermLufs, 1.0f },
                                                 { &meter.momentaryLufs, &Readings::momentaryLufs, 1.0f },
                                                 { &meter.loudnessRangeLu, &Readings::loudnessRangeLu, 1.0f },
                                                 { &meter.samplePeakDb, &Readings::peakOutDb, 1.0f },
                                                 { &meter.lfePeakDb, &Readings::lfePeakDb, 1.0f },
                                                 { &meter.trimPeakDb, &Readings::trimPeakDb, 1.0f },
                                                 { &meter.truePeakDbtp, &Readings::truePeakMaxDb, 1.0f },
                                                 { &meter.truePeak51Db, &Readings::truePeakOutDb, 1.0f },
                                                 { &meter.grStabiliserDb, &Readings::grSlowDb, -1.0f },
                                                 { &meter.grGripHoldDb, &Readings::grFastDb, -1.0f },
                                                 { &meter.grTotalMaxDb, &Readings::grMaxDb, -1.0f } })
    {
        const auto before = takePicture (rig.find<LoudnessPanel>());
        *measured = ++value;
        rig.tick();

        EXPECT_EQ (rig.readings().*shown, sign * value);
        // Shows that the value is also drawn, not just stored in the readings.
        EXPECT_FALSE (looksTheSame (takePicture (rig.find<LoudnessPanel>()), before)) << value;
    }

    // The loop left a true peak of 8 and an integrated loudness of 1, so the difference is 7.
    EXPECT_EQ (rig.readings().plrDb, rig.readings().truePeakMaxDb - rig.readings().integratedLufs);
}

TEST (Meters, MatchDeltaIsOutputMinusInput)
{
    EditorRig rig;
    // Before any audio there is nothing to compare, which NaN stands for.
    EXPECT_TRUE (std::isnan (rig.readings().matchDeltaDb));

    rig.set (ParameterIds::trim, -3.0f);
    rig.playTone (-30.0, 2.0);
    rig.tick();
    EXPECT_NEAR (rig.readings().matchDeltaDb, -3.0f, 0.5f);
}

//==============================================================================
/** The names of the held readings that stand at their initial values. */
std::vector<std::string> getClearedReadings (const EditorRig& rig)
{
    // The initial value depends on the reading: -140 or less for levels, 0 for gain reduction and
    // loudness range, and true for the flag that no over has occurred.
    const auto& now = rig.readings();
    const auto holds = rig.find<InputMeter>().getPeakHolds();
    std::vector<std::string> cleared;

    // The names come out in this order, and the tests compare them as ordered lists.
    for (const auto& [name, isCleared] : { std::pair { "L", holds[0] <= -140.0f },
                                           { "R", holds[1] <= -140.0f },
                                           { "peak", now.peakOutDb <= -140.0f },
                                           { "LFE", now.lfePeakDb <= -140.0f },
                                           { "GR", now.grMaxDb >= 0.0f },
                                           { "trim", now.trimPeakDb <= -140.0f },
                                           { "TP", now.truePeakMaxDb <= -140.0f },
                                           { "over", now.truePeakClean },
                                           { "LUFS", now.integratedLufs <= -140.0f },
                                           { "LRA", now.loudnessRangeLu <= 0.0f },
                                           { "TP out", now.truePeakOutDb <= -140.0f } })
        if (isCleared)
            cleared.emplace_back (name);

    return cleared;
}

TEST (Meters, EachClickResetsItsOwnReading)
{
    EditorRig rig (Set::create7point1());
    auto& input = rig.find<InputMeter>();

    rig.set (ParameterIds::trim, 6.0f);
    rig.processor.setMeterReference51 (true);

    const auto fillReadings = [&rig]
    {
        // Two loudnesses are needed for a loudness range above zero, and the louder tone also has
        // to cause an over and gain reduction.
        rig.playTone (-12.0, 3.0);
        rig.playTone (3.0, 3.0);
        rig.playing = false;
        rig.playTone (-200.0, 0.01);
        rig.tick();
        // The test relies on no reading being at its initial value here, or a click could seem to
        // have reset it.
        ASSERT_THAT (getClearedReadings (rig), testing::IsEmpty());
    };

    const auto clickAndLook = [&rig] (Spot spot)
    {
        click (spot);

        // The audio thread carries out some of the resets.
        rig.playTone (-500.0, 0.01);
        rig.tick();
        // The block just played lies far below -140 dB, so it cannot refill a reading that was
        // reset.
        return getClearedReadings (rig);
    };

    fillReadings();
    std::vector<std::string> expected;

    // The first three spots reset nothing. After them the list grows with each click, which also
    // shows that earlier resets last and that no other reading goes along. The clicks follow the
    // order of getClearedReadings(), as the lists are compared directly.
    for (const auto& [spot, names] : { std::pair<Spot, std::vector<std::string>> { { input, { 28, 100 } }, {} },
                                       { rig.spotOn (Row::peakOut), {} },
                                       { rig.spotOn (Row::matchDelta), {} },
                                       { { input, { 16, 0 } }, { "L" } },
                                       { { input, { 66, 100 } }, { "R" } },
                                       { rig.spotOn (Row::lfePeak), { "LFE" } },
                                       { rig.spotOn (Row::grMax), { "GR" } },
                                       { rig.spotOn (Row::trimPeak), { "trim" } },
                                       { rig.spotOn (Row::truePeakMax), { "TP", "over" } },
                                       { rig.spotOn (Row::integrated), { "LUFS" } },
                                       { rig.spotOn (Row::loudnessRange), { "LRA" } },
                                       { rig.spotOn (Row::truePeakOut), { "TP out" } } })
    {
        expected.insert (expected.end(), names.begin(), names.end());
        EXPECT_EQ (clickAndLook (spot), expected);
    }

    // The first fill left this switched off.
    rig.playing = true;
    fillReadings();
    // The reset row also clears the output peak, which no single click above did, but it leaves TP
    // out alone.
    EXPECT_THAT (clickAndLook (rig.spotOn (Row::reset)),
                 testing::ElementsAre ("L", "R", "peak", "LFE", "GR", "trim", "TP", "over", "LUFS", "LRA"));
}

TEST (Meters, AfterAClickTpOutShowsThePeakSinceThenOnEitherReference)
{
    for (const auto use51 : { false, true })
    {
        EditorRig rig (Set::create7point1());
        rig.processor.setMeterReference51 (use51);
        rig.playTone (-30.0, 0.1);
        rig.playTone (-200.0, 0.01);
        rig.tick();
        // A copy, so the next tick does not change it.
        const auto before = rig.readings();

        click (rig.spotOn (Row::truePeakOut));
        rig.playTone (-50.0, 0.1);
        rig.playTone (-200.0, 0.01);
        rig.tick();

        // The second tone is 20 dB quieter, so TP out must drop by that much, while the maximum
        // keeps the louder peak.
        EXPECT_NEAR (rig.readings().truePeakOutDb, before.truePeakOutDb - 20.0f, 0.2f) << use51;
        EXPECT_EQ (rig.readings().truePeakMaxDb, before.truePeakMaxDb) << use51;
    }
}

TEST (Meters, TheReferenceSwitchIsKeptWithTheProject)
{
    EditorRig rig (Set::create7point1point4());
    auto& panel = rig.find<LoudnessPanel>();
    const auto area = panel.getReferenceSwitchBounds();
    ASSERT_EQ (area, juce::Rectangle (132, 230, 64, 18));

    // This spot has x = 100, and the switch starts at x = 132, so the rest of the row must not
    // react.
    click (rig.spotOn (Row::reference));
    EXPECT_FALSE (rig.processor.meterReference51) << "beside the switch";

    click ({ panel, area.getCentre() });
    EXPECT_TRUE (rig.processor.meterReference51);
    // Saved while the switch is on. It is turned off again below, so a restored value can only
    // come from the project.
    const auto project = rig.saveState();

    click ({ panel, area.getCentre().translated (-1, 0) });
    EXPECT_FALSE (rig.processor.meterReference51);

    // The 7.1 layout takes up the stored choice, while 5.1 does not turn it on.
    for (const auto& [layout, comesBack] :
         { std::pair { Set::create7point1(), true }, { Set::create5point1(), false } })
    {
        EditorRig reloaded (layout);
        reloaded.restoreState (project);
        reloaded.tick();
        EXPECT_EQ (reloaded.readings().reference51On, comesBack);
    }
}

TEST (Meters, OpeningTheWindowChangesNeitherTheStateNorAReading)
{
    EditorRig rig (Set::create7point1point4());
    rig.processor.setMeterReference51 (true);
    const auto project = rig.saveState();

    // As a host reloads it: the state comes before the layout.
    EditorRig reloaded;
    reloaded.restoreState (project);
    reloaded.reopen();
    reloaded.close();
    // Opening and closing the window on the still stereo processor must not overwrite the stored
    // reference with one that suits stereo.
    EXPECT_TRUE (reloaded.saveState() == project);

    reloaded.prepare (Set::create7point1point4(), 48000.0, 512);
    EXPECT_TRUE (reloaded.processor.meterReference51);
    reloaded.playTone (-30.0, 1.0);
    reloaded.set (ParameterIds::match, 1.0f);
    // Taken after the parameter change, so whatever differs later was caused by opening the
    // window.
    const auto playing = reloaded.saveState();

    reloaded.reopen();
    reloaded.playTone (-30.0, 0.01);
    EXPECT_TRUE (reloaded.saveState() == playing);
    EXPECT_TRUE (reloaded.processor.meter.hasIntegratedBoth());
}

//==============================================================================
TEST (GRStrip, TheRangeStepsWithinItsEndsAndIsKeptWithTheProject)
{
    EditorRig rig;
    const Spot widen (rig.find<GRStrip>(), { 347, 12 }), narrow (rig.find<GRStrip>(), { 397, 12 });

    // Starts at -4, the narrowest range, so the first click changes nothing. The second click at
    // -12 likewise stays at the widest.
    for (const auto& [button, range] :
         { std::pair { narrow, -4 }, { widen, -6 }, { widen, -8 }, { widen, -12 }, { widen, -12 }, { narrow, -8 } })
    {
        click (button);
        EXPECT_EQ (rig.find<GRStrip>().getMaxRangeDb(), range);
    }

    // Clicks on the buttons must not pin markers in the plot as well.
    EXPECT_TRUE (rig.find<GRStrip>().getMarkers().empty());

    EditorRig reloaded;
    reloaded.restoreState (rig.saveState());
    // The new window must take its range from the restored state.
    reloaded.reopen();
    EXPECT_EQ (reloaded.find<GRStrip>().getMaxRangeDb(), -8);
}

TEST (GRStrip, MarkersPinAValueAndScrollOutWithIt)
{
    EditorRig rig;
    auto& strip = rig.find<GRStrip>();
    const auto& markers = strip.getMarkers();

    // Each pull is 1 dB deeper than the last, so a sample's value tells when it arrived.
    strip.pullSample = [db = 0.0f]() mutable { return GRStrip::GRSample { 0.0f, --db }; };

    // As many ticks as there are columns push out what the strip took in on opening. The oldest
    // column then holds -1 and the newest -180.
    for (int i = 0; i < GRStrip::numColumns; ++i)
        rig.tick();

    // The plot runs from x = 30 to x = 454, so the two outer clicks miss and the inner ones hit
    // the first and last column.
    for (const auto x : { 29, 30, 454, 455 })
        click ({ strip, { x, 100 } });

    ASSERT_EQ (markers.size(), 2u);
    EXPECT_EQ (markers[0].valueDb, -1.0f);
    EXPECT_EQ (markers[1].valueDb, -180.0f);

    // The first marker leaves with its column. The other moves one column along and still points
    // at the value it was pinned to.
    rig.tick();
    ASSERT_EQ (markers.size(), 1u);
    EXPECT_EQ (strip.getSample (markers[0].getCurrentColumn()).peakDb, -180.0f);

    // With the marker that is left this would make 17, one more than the strip keeps.
    for (int i = 0; i < 16; ++i)
        click ({ strip, { 100, 50 + i } });

    EXPECT_EQ (markers.size(), 16u);
    EXPECT_EQ (markers.front().y, 50) << "the oldest has made room";
}
} // namespace
