/*
 * Checks how presets are found, listed and loaded by mouse, by keyboard, with Previous and Next,
 * from a state that the host restores and under AAX. Where it matters which preset was loaded,
 * each has a gain of its own: gain() then tells what reached the processor, while shownName() and
 * selectedPreset() tell what the browser claims. The preset name and the modified mark are kept in
 * the processor, so the browser has to follow changes made there without a click. openBrowser() is
 * needed for clicks on rows, while buildWindow() is enough for the header's buttons.
 */
#include "BrowserTest.h"

#include "support/MessageLoop.h"

#include <thread>

using namespace Gestures;
using Key = juce::KeyPress;
using Loading = BrowserTest;

namespace
{
const Message unreadable { "Load Preset", "Couldn't read the preset file." };
}

TEST_F (Loading, TheListHasTheDefaultFirstAndOnlyPresets)
{
    for (const auto* name : { "b", "A", ".hidden", "Mix 1.5" })
        addPreset (name);

    // Neither the place at the top nor the extension depends on case. The next two lines add what
    // must stay out of the list: a file with another extension and a folder with the right one.
    preset ("Default").moveFileTo (folder ("default.q38preset"));
    folder ("c.txt").create();
    preset ("Folder").createDirectory();
    openBrowser();

    // After the default the order ignores case, so A comes before b. The .5 of "Mix 1.5" belongs
    // to the name and isn't cut off as an extension.
    EXPECT_EQ (listed(), (Names { "default", "A", "b", "Mix 1.5" }));
    EXPECT_EQ (selectedPreset(), "default");
}

TEST_F (Loading, AClickLoadsADoubleClickAlsoClosesAndReopeningFindsThePreset)
{
    addPreset ("Größe/温かい", 3.0f);
    addPreset ("Größe/Zwei", 5.0f);
    openBrowser();

    click (folderRow ("Größe"));
    click (presetRow ("Zwei"));
    EXPECT_EQ (gain(), 5.0f);
    EXPECT_TRUE (list().isShowing());

    doubleClick (presetRow ("温かい"));
    EXPECT_EQ (gain(), 3.0f);
    // The recorded name includes the folder, relative to the root and with a forward slash, which
    // is how the reopened browser finds the preset again.
    EXPECT_EQ (recordedName(), "Größe/温かい");
    EXPECT_FALSE (list().isShowing());

    openBrowser();
    EXPECT_EQ (shownName(), "温かい");
    EXPECT_EQ (selectedFolder(), "Größe");
    EXPECT_EQ (selectedPreset(), "温かい");
}

TEST_F (Loading, PreviousAndNextStayInTheCurrentPresetsFolderAndStopAtItsEnds)
{
    addPreset ("Sub/A", 1.0f);
    addPreset ("Sub/B", 2.0f);
    // The recorded preset has no file, and its folder is written with a backslash and in another
    // case. The folder must still be recognised as Sub.
    rig.processor.setExtraState ("sub\\Gone", ExtraKeys::presetName);
    buildWindow();

    // Gone has no row to step back from, so Previous changes nothing, and Next starts at the first
    // row, A. At B and at A the repeated click stays where it is.
    for (auto [button, name, gainDb] : { std::tuple { "Previous", "Gone", 0.0f },
                                         { "Next", "A", 1.0f },
                                         { "Next", "B", 2.0f },
                                         { "Next", "B", 2.0f },
                                         { "Previous", "A", 1.0f },
                                         { "Previous", "A", 1.0f } })
    {
        clickButton (button);
        EXPECT_EQ (shownName(), name);
        EXPECT_EQ (gain(), gainDb);
    }
}

TEST_F (Loading, AFailedLoadChangesNothing)
{
    preset ("Damaged").replaceWithText ("not a preset");
    preset ("Empty").create();
    const auto vanishing = addPreset ("Vanished");
    openBrowser();
    // Deleted only after the list was read, so its row is still there to be clicked.
    vanishing.deleteFile();

    rig.set (ParameterIds::gain, 4.0f);
    // The mark is set with a delay, from the message loop. Without the wait the state saved below
    // could still be the one from before the edit.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return rig.processor.modifiedMark != 0; }));
    const auto before = rig.saveState();

    for (const auto* name : { "Damaged", "Empty", "Vanished" })
    {
        click (presetRow (name));
        EXPECT_EQ (takeMessageBox(), unreadable) << name;
    }

    EXPECT_TRUE (rig.saveState() == before);
    EXPECT_EQ (shownName(), "Default");
    EXPECT_EQ (rig.processor.modifiedMark, 1);
}

TEST_F (Loading, PreviousAndNextGetPastAnUnreadablePreset)
{
    // An empty file has a row like any other preset but can't be read.
    preset ("A").create();
    addPreset ("B", 2.0f);
    buildWindow();

    // The first click meets A and reports it, and the shown preset stays. The second goes on from
    // A, not from the shown preset, or it would meet A again for ever.
    for (auto [button, from, to] : { std::tuple { "Next", "Default", "B" }, { "Previous", "B", "Default" } })
    {
        clickButton (button);
        EXPECT_EQ (takeMessageBox(), unreadable);
        EXPECT_EQ (shownName(), from);
        EXPECT_EQ (selectedPreset(), from);

        clickButton (button);
        EXPECT_EQ (shownName(), to);
    }
}

TEST_F (Loading, ANameThatLeadsOutsideTheRootIsUnset)
{
    addPreset ("../Outside/A");
    // Up is a link inside the root that points to the folder above it. "Up/Outside/A" therefore
    // looks harmless as text and leads out only on the disk.
    root.getParentDirectory().createSymbolicLink (folder ("Up"), false);

    for (const auto* name : { "../Outside/A", "..\\Outside\\A", "x/../../Outside/A", "Up/Outside/A" })
    {
        rig.processor.setExtraState (name, ExtraKeys::presetName);
        buildWindow();
        // This is what the header shows when no preset is set.
        EXPECT_EQ (shownName(), "-1");

        clickButton ("Next");
        // Next has no current folder here and falls back on the root, so nothing from Outside is
        // listed.
        EXPECT_EQ (listed(), Names { "Default" });
    }
}

TEST_F (Loading, ANameLongerThanAnyPathIsUnset)
{
    // The name has 2 * 100000 + 1 = 200001 characters. The click on Next at the end has no
    // expectation of its own: it is enough that it returns.
    rig.processor.setExtraState (juce::String::repeatedString ("a/", 100000) + "b", ExtraKeys::presetName);
    buildWindow();
    EXPECT_EQ (shownName(), "-1");
    clickButton ("Next");
}

TEST_F (Loading, TheKeyboardWalksTreeAndList)
{
    addPreset ("A", 1.0f);
    addPreset ("Sub/B", 2.0f);
    addPreset ("Sub/C", 3.0f);
    openBrowser();

    // The root lists only Default and A, so A is the last row and the second press can't go past
    // it.
    pressKey (Key::downKey);
    pressKey (Key::downKey);
    EXPECT_EQ (gain(), 1.0f);

    // Left hands the keyboard to the tree, and the list loses its selection. Down with shift held
    // then leaves the selection on the root instead of moving it to Sub.
    pressKey (Key::leftKey);
    EXPECT_EQ (selectedPreset(), "");
    pressKey (Key::downKey, juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (selectedFolder(), "Presets");

    // Return closes the root, which hides Sub, and the next Return opens it again so that Down can
    // reach Sub.
    pressKey (Key::returnKey);
    EXPECT_EQ (treeRows(), (Names { "FAV", "Presets" }));
    pressKey (Key::returnKey);
    pressKey (Key::downKey);
    EXPECT_EQ (listed(), (Names { "B", "C" }));

    // Right goes back into the list and loads its first row at once.
    pressKey (Key::rightKey);
    EXPECT_EQ (gain(), 2.0f);
    pressKey (Key::downKey);
    EXPECT_EQ (gain(), 3.0f);
    // From C the first press reaches B, and the second has nowhere further to go.
    pressKey (Key::upKey);
    pressKey (Key::upKey);
    EXPECT_EQ (shownName(), "B");

    pressKey (Key::returnKey);
    EXPECT_FALSE (list().isShowing());
}

TEST_F (Loading, TheDotLightsOnlyAfterAnEditAndALoadPutsItOut)
{
    const auto dotIsLit = [&]
    {
        // The dot is recognised by a single pixel, 5 to the right of and 5 below the corner of the
        // name button.
        const auto corner = browser->presetNameButton.getPosition().translated (5, 5);
        return colourAt (*browser, corner.x, corner.y) == theme.getColourForLevel (Glow::normal);
    };

    const auto processorIsWatching = [&]
    { return rig.processor.isTimerRunning (PluginProcessor::modifiedMarkTimerId); };

    buildWindow();
    EXPECT_FALSE (dotIsLit());

    ASSERT_TRUE (runMessageLoopUntil (processorIsWatching));
    // Calls the timer by hand to show that a check without an edit leaves the dot dark, without
    // waiting for the real interval.
    rig.processor.timerCallback (PluginProcessor::modifiedMarkTimerId);
    EXPECT_FALSE (dotIsLit());

    rig.set (ParameterIds::gain, 2.0f);
    ASSERT_TRUE (runMessageLoopUntil (dotIsLit));

    openBrowser();
    hover (list());
    EXPECT_TRUE (dotIsLit());

    click (presetRow ("Default"));
    EXPECT_FALSE (dotIsLit());
    // Loading stops neither the dot nor the watch for good: the processor has to wait for the next
    // edit again.
    EXPECT_TRUE (runMessageLoopUntil (processorIsWatching));
}

TEST_F (Loading, TheBrowserFollowsAStateThatTheHostRestores)
{
    openBrowser();
    // Added after the browser was opened, so the browser must notice the new folder when the state
    // arrives.
    addPreset ("Sub/A");

    // Gone has no file, so its name is shown but no row is selected, and the tree falls back on
    // the root.
    for (auto [name, mark, inFolder, selected] : { std::tuple { "Sub/A", 1, "Sub", "A" },
                                                   { "Default", 0, "Presets", "Default" },
                                                   { "Gone", 0, "Presets", "" } })
    {
        ProcessorRig project;
        project.processor.setExtraState (name, ExtraKeys::presetName);
        project.processor.setExtraState (mark, ExtraKeys::redDotState);
        // Restores on another thread, as a host may. settle() then gives the message thread the
        // chance to bring the browser up to date.
        std::thread ([&] { rig.restoreState (project.saveState()); }).join();
        settle();

        EXPECT_EQ (shownName(), preset (name).getFileNameWithoutExtension());
        EXPECT_EQ (selectedFolder(), inFolder);
        EXPECT_EQ (selectedPreset(), selected);
        EXPECT_EQ (rig.processor.modifiedMark, mark);
    }
}

TEST_F (Loading, UnderAaxOnlyAFreshStateTakesTheDefaultPreset)
{
    addPreset ("Default", 6.0f);
    ProcessorRig aax (juce::AudioChannelSet::stereo(), juce::AudioProcessor::wrapperType_AAX);
    KPresetManager aaxBrowser (aax.processor);

    aaxBrowser.reloadDefaultPresetForAax();
    EXPECT_EQ (aax.get (ParameterIds::gain), 6.0f);
    EXPECT_EQ (aaxBrowser.presetNameButton.getButtonText(), "Default");

    aax.set (ParameterIds::gain, 1.0f);
    // The first call found a fresh state and set the gain to 6. Now the state isn't fresh any
    // more, so the 1 set in between stays.
    aaxBrowser.reloadDefaultPresetForAax();
    EXPECT_EQ (aax.get (ParameterIds::gain), 1.0f);
}

TEST_F (Loading, UnderAaxAutomationAndARestoredStateAreKeptThoughTheyHaveNoExtras)
{
    addPreset ("Default", 6.0f);

    for (const auto& [what, gainDb, prelude] :
         { std::tuple<const char*, float, void (*) (ProcessorRig&)> {
               "automated", 2.0f, [] (ProcessorRig& aax) { aax.set (ParameterIds::gain, 2.0f); } },
           { "restored", 0.0f, [] (ProcessorRig& aax) { aax.restoreState (aax.saveState()); } },
           { "only saved, and refused a state", 6.0f, [] (ProcessorRig& aax) {
                // Neither saving nor a state that is refused, here seven bytes of text, counts as
                // a change, so the default preset is still loaded and gives 6.
                aax.saveState(), aax.restoreState ({ "damaged", 7 });
            } } })
    {
        ProcessorRig aax (juce::AudioChannelSet::stereo(), juce::AudioProcessor::wrapperType_AAX);
        prelude (aax);
        KPresetManager (aax.processor).reloadDefaultPresetForAax();
        EXPECT_NEAR (aax.get (ParameterIds::gain), gainDb, 1.0e-4) << what;
    }
}
