/*
 * Renames, creates and deletes presets and folders through the browser's buttons and inline
 * panels. A typical test selects a row, presses a button, reads the question and answers it, then
 * compares the disk with the rows, the selection and the message boxes. What is asked about can be
 * protected, locked, deleted or deselected before the answer comes. Refusals have to leave both
 * disk and view in a state that fits what really happened.
 */
#include "BrowserTest.h"

#include "support/MessageLoop.h"
#include "support/TemporaryHome.h"

#include <filesystem>

using namespace Gestures;
using Editing = BrowserTest;

TEST_F (Editing, RenamingFollowsTheCurrentPresetAndKeepsItsUnsavedEdits)
{
    addPreset ("Mix 1.5", 2.0f);
    addPreset ("Other");
    openBrowser();
    click (presetRow ("Mix 1.5"));
    rig.set (ParameterIds::gain, 3.0f);
    // The mark is set while messages are dispatched, so the edit isn't counted as unsaved until
    // the loop has run.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return rig.processor.modifiedMark != 0; }));

    clickButton ("Rename");
    EXPECT_EQ (question(), "Mix 1.5");
    // The leading dot is dropped, which would have hidden the file, while the ".5" at the end
    // stays part of the name.
    enterName (".Süß 2.5");
    EXPECT_EQ (selectedPreset(), "Süß 2.5");

    // Selects "Other" by its row instead of clicking it, so "Süß 2.5" stays the current preset.
    // Renaming another one must not touch the shown or the recorded name.
    list().selectRow (1);
    renameTo ("~other");

    EXPECT_EQ (presetsOnDisk(), (Names { "Default", "Süß 2.5", "~other" }));
    // The file keeps the saved gain of 2. The edit to 3 is still unsaved, as the mark below
    // confirms.
    EXPECT_EQ (gainIn (preset ("Süß 2.5")), 2.0f);
    EXPECT_EQ (shownName(), "Süß 2.5");
    EXPECT_EQ (recordedName(), "Süß 2.5");
    EXPECT_EQ (rig.processor.modifiedMark, 1);
}

TEST_F (Editing, ARenameThatCannotBeMadeChangesNothing)
{
    std::string tooManyBytes;

    // Each character takes three bytes in UTF-8, so the name has only 100 characters but 300
    // bytes, more than the usual 255 for a file name. The refusal thus comes from the disk.
    for (int i = 0; i < 100; ++i)
        tooManyBytes += "音";

    for (const auto* path : { "A", "B", "One/C", "Two/D" })
        addPreset (path);

    openBrowser();

    const auto expectRefusals = [&] (const Names& takenNames, const char* ownName, Message taken, Message failed)
    {
        for (const auto& name : takenNames)
        {
            renameTo (name);
            EXPECT_EQ (takeMessageBox(), taken) << name;
        }

        renameTo (tooManyBytes);
        EXPECT_EQ (takeMessageBox(), failed);

        // The unchanged name and one made of nothing but "?" both end without a message and
        // without a change.
        renameTo (ownName);
        renameTo ("?");
        EXPECT_EQ (takeMessageBox(), std::nullopt);
    };

    click (presetRow ("A"));
    // "b" clashes with "B" because case doesn't count, and for the same reason "a" clashes with
    // the preset's own file.
    expectRefusals ({ "B", "b", "a" }, "A", { "Rename Preset", "A file with that name already exists." },
                    { "Rename Preset", "Could not rename preset." });

    click (folderRow ("One"));
    // "two" clashes with the folder "Two", and "B.Q38Preset" with a preset file, since files and
    // folders share their names on the disk.
    expectRefusals ({ "two", "B.Q38Preset" }, "One", { "Rename Folder", "A folder with that name already exists." },
                    { "Rename Folder", "Could not rename folder." });

    EXPECT_EQ (presetsOnDisk(), (Names { "A", "B", "Default", "One/C", "Two/D" }));
}

TEST_F (Editing, TheDefaultPresetAndTheRootAreProtected)
{
    // The protection has to ignore case, and opening the browser must not add a second "Default"
    // beside this one.
    preset ("Default").moveFileTo (preset ("DEFAULT"));
    openBrowser();

    for (auto [button, refusal] : { std::pair { "Rename", "Cannot rename the Default Preset!" },
                                    { "Delete", "Cannot delete the Default Preset!" } })
    {
        click (presetRow ("DEFAULT"));
        clickButton (button);
        EXPECT_EQ (question(), refusal);
        confirm();

        // For the root there isn't even a refusal to confirm; the buttons open no panel.
        click (folderRow (""));
        clickButton (button);
        EXPECT_EQ (frontPanel(), nullptr);
    }

    EXPECT_EQ (presetsOnDisk(), Names { "DEFAULT" });
}

TEST_F (Editing, ANewFolderIsNumberedAndOfferedForRenaming)
{
    addFolders ({ "new folder", "New Folder (2)" });
    openBrowser();

    clickButton ("New Folder");
    // "New Folder" is taken by "new folder", as case doesn't count, and (2) is taken as well, so
    // (3) is the first free one.
    EXPECT_EQ (question(), "New Folder (3)");
    enterName ("Alben 1.5");

    EXPECT_TRUE (folder ("Alben 1.5").isDirectory());
    EXPECT_EQ (treeRows(), (Names { "FAV", "Presets", "Alben 1.5", "new folder", "New Folder (2)" }));
    EXPECT_EQ (selectedFolder(), "Alben 1.5");

    clickButton ("New Folder");
    pressKey (juce::KeyPress::escapeKey);
    EXPECT_EQ (frontPanel(), nullptr);
    // The folder is made before its name is asked for, so Escape gives up the renaming but not the
    // folder. It lies in "Alben 1.5", which was selected, where the plain name was still free.
    EXPECT_TRUE (folder ("Alben 1.5/New Folder").isDirectory());
}

TEST_F (Editing, AFolderThatCouldNotBeMadeIsNotOfferedForRenaming)
{
    addFolders ({ "Sub" });
    openBrowser();
    click (folderRow ("Sub"));

    // Locked after the click, so that the browser has already read and selected the folder.
    const LockedFolder locked (folder ("Sub"));
    clickButton ("New Folder");
    EXPECT_EQ (takeMessageBox(), (Message { "New Folder", "Could not create folder." }));
    EXPECT_EQ (frontPanel(), nullptr);
}

TEST_F (Editing, DeletingAsksAndUsesTheRecycleBin)
{
    addPreset ("Ünï");
    addPreset ("Full/.hidden");
    addFolders ({ "Empty" });
    openBrowser();

    click (presetRow ("Ünï"));
    clickButton ("Delete");
    click (frontPanel()->cancelButton);
    EXPECT_TRUE (preset ("Ünï").exists());

    clickButton ("Delete");
    EXPECT_EQ (question(), "Delete preset 'Ünï'?");
    confirm();
    EXPECT_EQ (listed(), Names { "Default" });

    // The one file in "Full" has a name that starts with a dot, and it must still count as
    // content.
    for (auto [name, asked] :
         { std::pair { "Empty", "Delete folder 'Empty'?" }, { "Full", "Delete folder 'Full'? \r It is not empty" } })
    {
        click (folderRow (name));
        clickButton ("Delete");
        EXPECT_EQ (question(), asked);
        confirm();
        EXPECT_EQ (selectedFolder(), "Presets");
    }

    EXPECT_EQ (treeRows(), (Names { "FAV", "Presets" }));
    // "Empty" is missing here because the helper lists files, and that folder had none.
    EXPECT_THAT (namesInRecycleBin(), testing::UnorderedElementsAre ("Ünï", "Full/.hidden"));
}

TEST_F (Editing, WithoutARecycleBinAFolderIsRemovedButNotWhatItLinksTo)
{
    // A plain file takes the place of the bin's folder, so nothing can be moved there and deletion
    // has to do without it.
    inHome ("Trash").create();
    addPreset ("Doomed/A");
    addPreset ("Kept/B");
    folder ("Kept").createSymbolicLink (folder ("Doomed/Link"), false);
    openBrowser();

    click (folderRow ("Doomed"));
    clickButton ("Delete");
    confirm();

    // Deleting "Doomed" removes the link itself, and "Kept/B" behind it stays.
    EXPECT_EQ (presetsOnDisk(), (Names { "Default", "Kept/B" }));
}

TEST_F (Editing, AFolderThatIsDeletedOnlyInPartSaysSoAndShowsWhatIsLeft)
{
    addPreset ("Doomed/A");
    addPreset ("Doomed/Locked/B");
    addFolders ({ "Doomed/Empty" });
    inHome ("Trash").create();
    // If the tests run as root, LockedFolder switches to another user for a while. That user needs
    // write access to "Doomed" to delete what isn't locked.
    std::filesystem::permissions (folder ("Doomed").getFullPathName().toStdString(), std::filesystem::perms::all);
    openBrowser();
    click (folderRow ("Doomed"));

    {
        const LockedFolder locked (folder ("Doomed/Locked"));
        clickButton ("Delete");
        confirm();
    }

    EXPECT_EQ (takeMessageBox(), (Message { "Delete Folder", "Could not delete folder, or not all of it." }));
    // "A" and "Empty" are gone, and "Locked" stays because "B" in it couldn't be removed. The view
    // has to show this remainder instead of the state before the deletion.
    EXPECT_EQ (treeRows(), (Names { "FAV", "Presets", "Doomed", "Locked" }));
    EXPECT_EQ (listed(), Names {});
}

TEST_F (Editing, WhatVanishesUnderAQuestionIsReportedAndLeavesTheView)
{
    for (auto [button, ofPreset, message] :
         { std::tuple { "Delete", true, Message { "Delete Preset", "Could not delete preset." } },
           { "Delete", false, { "Delete Folder", "Could not delete folder, or not all of it." } },
           { "Rename", true, { "Rename Preset", "Could not rename preset." } },
           { "Rename", false, { "Rename Folder", "Could not rename folder." } } })
    {
        // Needed in each round, since the previous one deleted "Sub". Opening the browser again
        // gives the folder its row back.
        addPreset ("Sub/A");
        openBrowser();
        click (folderRow ("Sub"));

        // The buttons act on the selected preset, or on the selected folder if no preset is
        // selected. Without this click they therefore concern "Sub".
        if (ofPreset)
            click (presetRow ("A"));

        clickButton (button);
        // Happens behind the browser's back while the question is open, so confirming meets a file
        // or folder that no longer exists.
        folder ("Sub").deleteRecursively();
        confirm();

        EXPECT_EQ (takeMessageBox(), message);
        EXPECT_EQ (treeRows(), (Names { "FAV", "Presets" }));
        EXPECT_EQ (selectedFolder(), "Presets");
        EXPECT_EQ (listed(), Names { "Default" });
    }
}

TEST_F (Editing, AFolderWithoutARowIsNeverTheOneListed)
{
    addPreset ("Outer/Inner/A");
    addPreset (".hidden/B");
    openBrowser();

    click (folderRow ("Outer/Inner"));
    // Closing "Outer" takes the row of "Inner" away. The selection moves up to "Outer", which has
    // no presets of its own, and "A" must not stay listed.
    item ("Outer").setOpen (false);
    EXPECT_EQ (selectedFolder(), "Outer");
    EXPECT_EQ (listed(), Names {});

    // The recorded name points into a folder that the tree doesn't show, so the browser falls back
    // to the root.
    rig.processor.setExtraState (".hidden/B", ExtraKeys::presetName);
    openBrowser();
    EXPECT_EQ (selectedFolder(), "Presets");
    EXPECT_EQ (listed(), Names { "Default" });
}

TEST_F (Editing, AQuestionClosesWhenWhatItWasAskedAboutChanges)
{
    addPreset ("Sub/A");
    addPreset ("Sub/B");
    openBrowser();

    const std::function<void()> changes[] { [&] { click (presetRow ("B")); }, [&] { click (presetRow ("B", true)); },
                                            [&] { click (folderRow ("Sub")); }, [&] { click (favouritesRow()); },
                                            [&] { clickButton ("Next"); } };

    for (const auto* button : { "Delete", "Rename", "Save" })
    {
        for (const auto& change : changes)
        {
            // Starts each of the 15 pairs of button and change from the same selection, whatever
            // the previous change left behind.
            click (folderRow ("Sub"));
            click (presetRow ("A"));
            clickButton (button);
            ASSERT_NE (frontPanel(), nullptr);

            change();
            // The loop variable refers to the array element itself, so the difference of the
            // addresses is its index, from 0 to 4.
            EXPECT_EQ (frontPanel(), nullptr) << button << ", change " << &change - changes;
        }
    }

    // From one folder to another, no row is selected before or after.
    click (folderRow ("Sub"));
    // With "Sub" clicked and no preset selected, the question concerns the folder, so here a
    // change of folder alone has to close it.
    clickButton ("Delete");
    click (folderRow (""));
    EXPECT_EQ (frontPanel(), nullptr);
}
