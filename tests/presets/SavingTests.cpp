/*
 * Drives the preset browser with simulated clicks and keys, then checks what ended up in the
 * preset files. The three ways to write are Save as, which takes a new name, Save, which asks
 * before it overwrites, and Ctrl+S, which doesn't ask. Tests set a parameter such as gain to a
 * telltale value and read it back from the file, so a write to the wrong place shows up as a wrong
 * number. Message boxes have to be taken with takeMessageBox before the next step.
 */
#include "BrowserTest.h"

#include "support/FullDisk.h"
#include "support/MessageLoop.h"
#include "support/StateBlocks.h"

using namespace Gestures;
using Saving = BrowserTest;

TEST_F (Saving, SaveAsKeepsTheWholeNameAndNeverReplacesAPreset)
{
    openBrowser();

    // The rows build on each other, so their order matters. "Mix 1.5" is free at first, then
    // taken, which gives "(2)". "MIX 1.5" differs only in case and still counts as taken, which
    // gives "(3)". "default" collides with the Default preset that is there from the start.
    for (auto [typed, saved] : { std::pair { "Mix 1.5", "Mix 1.5" },
                                 { "Mix 1.5", "Mix 1.5(2)" },
                                 { "MIX 1.5", "MIX 1.5(3)" },
                                 { ".dotted", "dotted" },
                                 { "Typed.q38preset", "Typed" },
                                 { "~root", "~root" },
                                 { "default", "default(2)" },
                                 { "Wärme 音", "Wärme 音" } })
    {
        // Each pass saves a gain of its own, from 1 to 8, so a file overwritten by a later pass
        // would no longer hold its number.
        rig.set (ParameterIds::gain, gain() + 1.0f);
        saveAs (typed);

        EXPECT_EQ (gainIn (preset (saved)), gain());
        EXPECT_EQ (shownName(), saved);
        EXPECT_EQ (selectedPreset(), saved);
        EXPECT_FALSE (list().isShowing());
    }

    // Eight saved presets and Default.
    EXPECT_EQ (presetsOnDisk().size(), 9u);
    // The first file still holds the gain of the first pass, although two later names collided
    // with it.
    EXPECT_EQ (gainIn (preset ("Mix 1.5")), 1.0f);
}

TEST_F (Saving, APresetSavedInOneInstanceLoadsInAnother)
{
    addFolders ({ "Sub" });
    openBrowser();
    rig.set (ParameterIds::grip, 80.0f);
    click (folderRow ("Sub"));
    saveAs ("Shared");

    juce::MemoryBlock saved;
    preset ("Sub/Shared").loadFileAsData (saved);
    // The file holds the very bytes of the plug-in's state, not just equal parameters.
    EXPECT_TRUE (saved == rig.saveState());

    ProcessorRig other;
    // The second instance believes that its preset is "Sub/Another", which was never written. Next
    // therefore has to start from a name that isn't on disk and still find Shared, in the same
    // subfolder.
    other.processor.setExtraState ("Sub/Another", ExtraKeys::presetName);
    KPresetManager otherBrowser (other.processor);
    otherBrowser.setSize (468, 323);
    openWindow (otherBrowser);
    click (findButton (otherBrowser, "Next"));

    EXPECT_EQ (other.get (ParameterIds::grip), 80.0f);
}

TEST_F (Saving, SaveAsSaysWhyItCannotAndKeepsTheTypedName)
{
    // This makes a folder whose name is that of a preset file, so that saving as "Taken" has to
    // fail.
    addFolders ({ "Sub/Taken.Q38Preset" });
    openBrowser();
    click (folderRow ("Sub"));

    clickButton ("Save as");
    EXPECT_EQ (question(), "New Preset");
    // Nothing usable is left of this name once the characters unfit for a file name are dropped,
    // so it counts as empty.
    enterName (" .?. ");
    EXPECT_EQ (takeMessageBox(), (Message { "Save Preset", "Please enter a name." }));

    find<juce::TextEditor> (*frontPanel()).setText ("Taken");
    confirm();
    EXPECT_EQ (takeMessageBox(), (Message { "Save Preset", "Couldn't write the preset file." }));

    // The panel is still open from the failed attempt, and its folder now disappears beneath it.
    // Confirming again has to report the folder, not the file.
    folder ("Sub").deleteRecursively();
    confirm();
    EXPECT_EQ (takeMessageBox(), (Message { "Save Preset", "Destination folder is invalid." }));

    // After three refusals the panel still holds the typed name, so the user can correct it
    // instead of starting again.
    EXPECT_EQ (question(), "Taken");
    click (frontPanel()->cancelButton);
    EXPECT_EQ (frontPanel(), nullptr);
    EXPECT_EQ (presetsOnDisk(), Names { "Default" });
}

TEST_F (Saving, TypingReachesTheNameWhenTheWindowGetsTheKeyboardBackAfterTheClick)
{
    openBrowser();
    auto& peer = *window.getPeer();

    peer.handleFocusLoss();
    // The message waits in the queue until saveAs first runs the message loop, by which time the
    // button has been clicked. The focus thus returns with the name panel already open.
    juce::MessageManager::callAsync ([&] { peer.handleFocusGain(); });
    saveAs ("Typed");

    EXPECT_TRUE (preset ("Typed").exists());
}

TEST_F (Saving, SaveAsksFirstAndMayOverwriteTheDefault)
{
    openBrowser();
    rig.set (ParameterIds::gain, 7.0f);

    clickButton ("Save");
    EXPECT_EQ (question(), "Overwrite the preset 'Default'?");
    click (frontPanel()->cancelButton);
    // Cancelling leaves the file at its old gain of 0. Without this check, the 7 found below could
    // have been written by the first click.
    EXPECT_EQ (gainIn (preset ("Default")), 0.0f);

    clickButton ("Save");
    confirm();
    EXPECT_EQ (gainIn (preset ("Default")), 7.0f);
    EXPECT_FALSE (list().isShowing());
}

TEST_F (Saving, WithNothingPickedSaveOnlySaysSo)
{
    openBrowser();
    // Picking the root folder leaves no preset selected.
    click (folderRow (""));

    clickButton ("Save");
    EXPECT_EQ (question(), "Pick a preset to save!");
    EXPECT_FALSE (frontPanel()->cancelButton.isVisible());
    confirm();
    EXPECT_EQ (frontPanel(), nullptr);

    // Were it to stay, its button would overwrite the row picked meanwhile without asking.
    clickButton ("Save");
    click (presetRow ("Default"));
    EXPECT_EQ (frontPanel(), nullptr);
}

TEST_F (Saving, ControlSOverwritesWithoutAsking)
{
    addPreset ("A");
    openBrowser();
    click (presetRow ("A"));
    rig.set (ParameterIds::gain, 7.0f);

    // A plain S is consumed but must not save, so the file keeps its gain of 1.
    EXPECT_TRUE (Gestures::pressKey (*browser, 's')) << "the list keeps every other key from the host";
    EXPECT_EQ (gainIn (preset ("A")), 1.0f);

    EXPECT_TRUE (pressControlS());
    EXPECT_EQ (gainIn (preset ("A")), 7.0f);
}

TEST_F (Saving, ControlSIsLeftToTheHostUnlessTheCurrentPresetIsSelectedAndNoPanelIsOpen)
{
    const juce::Array files { preset ("Default"), addPreset ("A"), addPreset ("B"), addPreset ("-1"),
                              preset ("Damaged") };
    // The content is replaced before the browser opens, and before the reference copy of the files
    // is read below.
    preset ("Damaged").replaceWithText ("not a preset");

    // Joins the contents of all the files into one block, so that a single comparison shows
    // whether any of them was touched.
    const auto readFiles = [&]
    {
        juce::MemoryOutputStream contents;

        for (const auto& file : files)
            contents << file;

        return contents.getMemoryBlock();
    };

    const auto before = readFiles();
    // Taken before A is picked, so restoring it puts the plug-in back to an earlier state while
    // the browser still shows A's row.
    const auto project = rig.saveState();

    // Each step leads away from the one situation in which Ctrl+S may save. The comma operator
    // joins two actions into one step.
    const std::pair<const char*, std::function<void()>> cases[] {
        { "another starred", [&] { click (presetRow ("B", true)); } },
        { "another starred, and closed", [&] { click (presetRow ("B", true)), clickButton ("Close"); } },
        { "unreadable", [&] { click (presetRow ("Damaged")), takeMessageBox(); } },
        { "in the tree", [&] { click (folderRow ("")); } },
        { "Save as", [&] { clickButton ("Save as"); } },
        { "Delete", [&] { clickButton ("Delete"); } },
        { "restored a moment ago", [&] { rig.restoreState (project); } },
        { "named as no preset is",
          [&] { rig.restoreState (wrapAsStateBlock ("<s/>")), click (presetRow ("-1", true)); } }
    };

    // Each pass starts where Ctrl+S would work, with A picked and its gain changed from 1 to 7. If
    // the step failed to prevent the save, a file would change.
    for (const auto& [what, leadUp] : cases)
    {
        openBrowser();
        click (presetRow ("A"));
        rig.set (ParameterIds::gain, 7.0f);
        leadUp();

        EXPECT_FALSE (pressControlS()) << what;
        EXPECT_TRUE (readFiles() == before) << what;
    }
}

TEST_F (Saving, OverwritingAPresetThatHasVanishedSaysSo)
{
    // Both routes to overwriting must notice the loss, so the preset is made again and deleted
    // again for each.
    for (const auto byKey : { false, true })
    {
        addPreset ("A");
        openBrowser();
        click (presetRow ("A"));
        preset ("A").deleteFile();

        if (byKey)
            pressControlS();
        else
            clickButton ("Save"), confirm();

        EXPECT_EQ (takeMessageBox(), (Message { "Error whilst saving", "Couldn't overwrite the selected preset!" }));
        // The failed save also refreshes the list, which no longer offers the vanished preset.
        EXPECT_EQ (listed(), Names { "Default" });
        EXPECT_EQ (frontPanel(), nullptr);
    }
}

TEST_F (Saving, AFailedWriteLeavesTheFileTheRecordAndThePendingEdit)
{
    addPreset ("A");
    openBrowser();
    rig.set (ParameterIds::gain, 7.0f);
    list().selectRow (1);

    {
        // The limit holds only to the end of the block, so the checks below run with normal
        // writing restored.
        const FullDisk full;
        clickButton ("Save");
        confirm();
    }

    EXPECT_EQ (takeMessageBox(), (Message { "Error whilst saving", "Couldn't overwrite the selected preset!" }));

    {
        const FullDisk full;
        saveAs ("B");
    }

    EXPECT_EQ (takeMessageBox(), (Message { "Save Preset", "Couldn't write the preset file." }));
    // The failed Save as leaves no partly written B behind.
    EXPECT_EQ (presetsOnDisk(), (Names { "A", "Default" }));
    EXPECT_EQ (gainIn (preset ("A")), 1.0f);
    EXPECT_EQ (recordedName(), "Default");
    EXPECT_EQ (shownName(), "Default");
    // The edit must still count as unsaved after both failures. The mark is polled with the
    // message loop running because it need not be set at once.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return rig.processor.modifiedMark != 0; }));
}
