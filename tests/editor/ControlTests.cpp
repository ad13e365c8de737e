/*
 * Works the editor's controls with simulated gestures and compares parameters, texts and pixels
 * with what should follow. Each test builds a rig of its own. Several go both ways: a gesture must
 * reach the parameter, and a change of the parameter must show in the control. Where the window
 * has to catch up first, the test ticks the rig or runs the message loop.
 */
#include "editor/EditorRig.h"
#include "engine/ProductFiles.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Gestures;

namespace
{
const juce::String productLine (u8"Q38 Lumaro — master-bus stabilization limiter");

void dragUpwards (juce::Slider& dial, int distance)
{
    // y grows downwards, so a positive distance goes up and a negative one down.
    const auto centre = dial.getLocalBounds().getCentre();
    drag (dial, { dial, centre.translated (0, -distance) });
}

TEST (Knobs, EachMovesItsOwnParameterAndFollowsAutomation)
{
    using namespace ParameterIds;
    // The order must be that of the dials below: trim sits in another panel and is put in front,
    // the rest follow the order in which findAll returns the row's sliders.
    constexpr std::array ids { trim, gain, composure, grip, energy, foresight, ceiling };

    EditorRig rig;
    rig.editor->setSize (1170, 866);

    auto dials = findAll<juce::Slider> (rig.find<ControlsRow>());
    dials.insert (dials.begin(), &rig.find<LoudnessPanel>().trimKnob);
    ASSERT_EQ (dials.size(), ids.size());

    for (size_t i = 0; i < ids.size(); ++i)
    {
        SCOPED_TRACE (ids[i]);
        const auto initial = rig.get (ids[i]);

        dragUpwards (*dials[i], -20);
        EXPECT_LT (rig.get (ids[i]), initial - 1.0f);

        doubleClick (*dials[i]);
        EXPECT_NEAR (rig.get (ids[i]), initial, 1.0e-4);

        // Set from another thread, as a host's automation may be. join ends the write before the
        // loop waits for the dial, and the new value has to lie within the range of each
        // parameter.
        std::thread ([&] { rig.set (ids[i], initial - 2.5f); }).join();
        EXPECT_TRUE (runMessageLoopUntil ([&] { return std::abs (dials[i]->getValue() - (initial - 2.5)) < 1.0e-4; }));
    }
}

TEST (Knobs, ShowTheirValues)
{
    EditorRig rig;
    auto& row = rig.find<ControlsRow>();
    EXPECT_EQ (row.gainKnob.getValueText(), "0.0 dB");

    rig.set (ParameterIds::gain, 1.5f);
    rig.set (ParameterIds::ceiling, -0.1f);
    // 49.6 and 49.4 tell rounding from cutting off, which would show 49 for both.
    rig.set (ParameterIds::composure, 49.6f);
    rig.set (ParameterIds::grip, 49.4f);

    EXPECT_EQ (row.gainKnob.getValueText(), "+1.5 dB");
    EXPECT_EQ (row.ceilingKnob.getValueText(), "-0.1 dB");
    EXPECT_EQ (row.composureKnob.getValueText(), "50");
    EXPECT_EQ (row.gripKnob.getValueText(), "49");
}

TEST (Knobs, GainLightsUpUnderLimitingAndForesightMarksTheTempo)
{
    EditorRig rig;
    auto& row = rig.find<ControlsRow>();
    const auto withoutTempo = takePicture (row.foresightKnob);

    rig.playTone (12.0, 0.05);
    rig.tick();
    EXPECT_EQ (row.gainKnob.getValueTextLevel(), Glow::hot);
    EXPECT_FALSE (looksTheSame (takePicture (row.foresightKnob), withoutTempo));

    // Takes away both causes: without a tempo there is nothing to mark, and the much quieter tone
    // lets the glow fall back.
    rig.tempoBpm = 0.0;
    rig.playTone (-60.0, 2.0);
    rig.tick();
    EXPECT_EQ (row.gainKnob.getValueTextLevel(), Glow::normal);
    EXPECT_TRUE (looksTheSame (takePicture (row.foresightKnob), withoutTempo));
}

TEST (Compare, AAndBEachKeepTheirEdits)
{
    EditorRig rig;
    auto& row = rig.find<UtilityRow>();

    rig.set (ParameterIds::gain, 4.0f);
    click (row.aButton);
    EXPECT_NEAR (rig.get (ParameterIds::gain), 4.0f, 1.0e-4) << "A was active already";

    click (row.bButton);
    EXPECT_NEAR (rig.get (ParameterIds::gain), 0.0f, 1.0e-4);
    EXPECT_TRUE (row.bButton.getToggleState() && ! row.aButton.getToggleState());
    EXPECT_EQ (row.copyButton.getButtonText(), juce::String (u8"B→A"));

    rig.set (ParameterIds::gain, -3.0f);
    click (row.aButton);
    EXPECT_NEAR (rig.get (ParameterIds::gain), 4.0f, 1.0e-4);

    click (row.bButton);
    EXPECT_NEAR (rig.get (ParameterIds::gain), -3.0f, 1.0e-4);

    // Copies from the active slot B over A, so A's 4 gives way to -3.
    click (row.copyButton);
    click (row.aButton);
    EXPECT_NEAR (rig.get (ParameterIds::gain), -3.0f, 1.0e-4);
}

TEST (Compare, TheWindowShowsTheStateOfTheSlot)
{
    EditorRig rig (juce::AudioChannelSet::create7point1());
    auto& row = rig.find<UtilityRow>();
    auto& browser = rig.find<KPresetManager>();
    auto& list = find<KListBox> (browser);
    auto& strip = rig.find<GRStrip>();
    auto& panel = rig.find<LoudnessPanel>();

    for (const juce::String name : { "X", "Y" })
        ASSERT_TRUE (writePresetFile (getPresetRootFolder().getChildFile (name + presetExtension), rig.saveState()));

    // Reads the same five things after each switch: the name on the button, the name selected in
    // the list, the edit mark, the strip's range and the reference switch. The timer callback is
    // called by hand, so that the mark is up to date without waiting.
    const auto shownAfterClickOn = [&] (juce::Button& slot)
    {
        click (slot);
        rig.tick();

        // As when the watch for edits next comes round.
        rig.processor.timerCallback (PluginProcessor::modifiedMarkTimerId);

        return std::tuple (browser.presetNameButton.getButtonText(),
                           list.getListBoxModel()->getNameForRow (list.getSelectedRow()), rig.processor.modifiedMark,
                           strip.getMaxRangeDb(), rig.readings().reference51On);
    };

    // One step takes A to X, two take B to Y. The clicks and the gain edit after that happen while
    // B is active, so A must keep its range of -4, its switch off and its preset unmarked.
    click (findButton (browser, "Next"));
    click (row.bButton);
    click (findButton (browser, "Next"));
    click (findButton (browser, "Next"));
    click ({ strip, { 347, 12 } });
    click ({ panel, panel.getReferenceSwitchBounds().getCentre() });
    rig.set (ParameterIds::gain, 3.0f);

    for (int round = 0; round < 2; ++round)
    {
        EXPECT_EQ (shownAfterClickOn (row.aButton), std::tuple ("X", "X", 0, -4, false));
        EXPECT_EQ (shownAfterClickOn (row.bButton), std::tuple ("Y", "Y", 1, -6, true));
    }
}

TEST (Compare, TheDotShowsOnlyWhileTheSlotsDiffer)
{
    EditorRig rig;
    auto& row = rig.find<UtilityRow>();
    // Compares the dot's pixel with one elsewhere in the row, so the test needs no knowledge of
    // the theme's colours.
    const auto dotIsLit = [&row] { return colourAt (row, 119, 15) != colourAt (row, 300, 15); };

    click (row.bButton);
    EXPECT_FALSE (dotIsLit()) << "nothing has been edited";

    rig.set (ParameterIds::grip, 80.0f);
    click (row.aButton);
    EXPECT_TRUE (dotIsLit());

    click (row.copyButton);
    EXPECT_FALSE (dotIsLit());
}

TEST (Switches, BypassWorksBothWays)
{
    EditorRig rig;
    auto& button = rig.find<UtilityRow>().bypassButton;

    click (button);
    EXPECT_EQ (rig.get (ParameterIds::bypass), 1.0f);

    rig.set (ParameterIds::bypass, 0.0f);
    EXPECT_FALSE (button.getToggleState());
}

TEST (Switches, MatchNeedsAMeasurementAndEndsWhenTheTransportStarts)
{
    EditorRig rig;
    auto& button = rig.find<UtilityRow>().matchButton;

    // With nothing played there is no loudness to match, so the button must release itself, which
    // may take some messages.
    click (button);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return ! button.getToggleState(); })) << "nothing measured yet";

    rig.playTone (-20.0, 1.0);
    rig.tick();
    click (button);

    // Match has to outlast playing while stopped; only the start that follows ends it, so playing
    // must be false first.
    rig.playing = false;
    rig.playTone (-20.0, 0.1);
    rig.tick();
    EXPECT_EQ (rig.get (ParameterIds::match), 1.0f);

    rig.playing = true;
    rig.playTone (-20.0, 0.1);
    rig.tick();
    EXPECT_EQ (rig.get (ParameterIds::match), 0.0f);
    EXPECT_FALSE (button.getToggleState());
}

TEST (HelpLine, TellsWhatIsUnderThePointer)
{
    EditorRig rig;
    auto& grip = rig.find<ControlsRow>().gripKnob;
    auto& utility = rig.find<UtilityRow>();
    const auto* gripHelp = u8"How tightly the limiter holds onto peaks — Loose to Tight";

    // The first two spots are the dial and another point of its knob, which must give the same
    // text.
    for (const auto& [spot, text] :
         { std::pair<Spot, juce::String> { find<juce::Slider> (grip), gripHelp },
           { { grip, { 5, 75 } }, gripHelp },
           { rig.find<InputMeter>(), u8"Input peak — sample peak with hold. Click to reset." },
           { rig.find<GRStrip>(), "6 seconds of gain reduction history" },
           { rig.spotOn (LoudnessRow::integrated), u8"Integrated loudness — the headline number" },
           { rig.spotOnHeader (amberSwitchX), "Switch between P1 green and P3 amber phosphor themes" },
           { rig.spotOnHeader (520), u8"Display brightness — adjust phosphor temperature" },
           { utility.copyButton, "Compare two settings without losing either" },
           { utility.bypassButton, "Toggle plugin processing on/off" },
           { utility, productLine } })
    {
        hover (spot);
        EXPECT_EQ (rig.helpLine(), text);

        // Going back to an empty spot each time makes sure that no text is left over from the spot
        // before.
        hover ({ *rig.editor, { 3, 300 } });
        EXPECT_EQ (rig.helpLine(), productLine) << "after " << text;
    }
}
} // namespace
