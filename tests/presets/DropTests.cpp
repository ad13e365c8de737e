/*
 * Drags presets, folders and desktop files onto the tree, then compares the disk, the visible rows
 * and the message boxes with what should have happened. A plain drag moves, and one with shift
 * copies. The fixture lays out the presets before the browser opens, and tests that add folders
 * open it again. Gains tell which file ended up under a name, and a message that a test doesn't
 * take fails it in TearDown.
 */
#include "BrowserTest.h"

#include "support/FullDisk.h"

using namespace Gestures;

namespace
{
const juce::ModifierKeys shift { juce::ModifierKeys::shiftModifier };

class Dropping : public BrowserTest
{
protected:
    void SetUp() override
    {
        addPreset ("Ä", 2.0f);
        addPreset ("One/~B", 3.0f);
        addFolders ({ "Two" });
        openBrowser();
    }

    juce::String addToDesktop (const std::string& name, float gainDb = 5.0f) const
    {
        // The path climbs out of the preset root, so these files don't show in presetsOnDisk until
        // they are imported.
        return addPreset ("../Desktop/" + name, gainDb).getFullPathName();
    }

    // "Default" is there although SetUp doesn't add it.
    const Names untouched { "Default", "One/~B", "Ä" };
};
} // namespace

TEST_F (Dropping, APresetIsMovedOrWithShiftCopied)
{
    drag (presetRow ("Ä"), folderRow ("Two"));
    EXPECT_EQ (selectedFolder(), "Two");
    EXPECT_EQ (listed(), Names { "Ä" });

    // The first drop has left "Two" selected with "Ä" in its list, so this drag starts from there.
    // As a copy it keeps "Two/Ä".
    drag (presetRow ("Ä"), folderRow ("One"), shift);
    EXPECT_EQ (presetsOnDisk(), (Names { "Default", "One/~B", "One/Ä", "Two/Ä" }));
    EXPECT_EQ (gainIn (preset ("One/Ä")), 2.0f);
}

TEST_F (Dropping, AFolderIsMovedOrWithShiftCopied)
{
    drag (folderRow ("One"), folderRow ("Two"));
    EXPECT_EQ (treeRows(), (Names { "FAV", "Presets", "Two", "One" }));
    EXPECT_EQ (selectedFolder(), "Two");

    // The top of a row is the gap between the children of its parent.
    drag (folderRow ("Two/One"), { tree(), item ("Two").getItemPosition (true).getPosition().translated (30, 1) },
          shift);
    // The gap above "Two" belongs to the root, so the copy lands there as "One", while the folder
    // moved earlier stays in "Two".
    EXPECT_EQ (presetsOnDisk(), (Names { "Default", "One/~B", "Two/One/~B", "Ä" }));
}

TEST_F (Dropping, ACopiedFolderEndsWhereverItsLinksLead)
{
    // One link leads to the folder that receives the copy, the other to the root, which holds both
    // source and target. A copy that went through them would keep finding what it had just
    // written.
    folder ("Two").createSymbolicLink (folder ("One/To the target"), false);
    root.createSymbolicLink (folder ("One/Up"), false);

    drag (folderRow ("One"), folderRow ("Two"), shift);
    EXPECT_EQ (presetsOnDisk(), (Names { "Default", "One/~B", "Two/One/~B", "Ä" }));
}

TEST_F (Dropping, WhatMayNotGoThereIsRefusedInSilence)
{
    addFolders ({ "One/Inner" });
    openBrowser();

    // In turn: the protected preset, the favourites as a target, a bare point of the tree, a
    // folder into its own child, the root itself, and the wrong mouse button.
    drag (presetRow ("Default"), folderRow ("Two"));
    drag (presetRow ("Ä"), favouritesRow());
    drag (presetRow ("Ä"), { tree(), { 60, 200 } });
    drag (folderRow ("One"), folderRow ("One/Inner"));
    drag (folderRow (""), folderRow ("Two"), shift);
    drag (folderRow ("One"), folderRow ("Two"), juce::ModifierKeys::rightButtonModifier);

    const auto text = folder ("../notes.txt");
    text.create();
    // "C" could be imported by itself, but one unsuitable file turns down the whole drop.
    // "DEFAULT" is unsuitable because case doesn't count when names are compared.
    dropFiles (folderRow ("Two"), { addToDesktop ("C"), addToDesktop ("DEFAULT") });
    dropFiles (folderRow ("Two"), { addToDesktop ("C"), text.getFullPathName() });

    EXPECT_EQ (presetsOnDisk(), untouched);
}

TEST_F (Dropping, NothingOfTheSameNameIsReplaced)
{
    // Both obstacles differ from what is dropped in case alone. "Two/one" is moreover a plain
    // file, which blocks a folder of that name just the same.
    addPreset ("Two/~b", 9.0f);
    folder ("Two/one").create();

    for (auto [modifiers, message] :
         { std::pair { juce::ModifierKeys(), Message { "Move Preset", "Some files could not be moved." } },
           { shift, { "Copy Preset", "Some files could not be copied." } } })
    {
        click (folderRow ("One"));
        drag (presetRow ("~B"), folderRow ("Two"), modifiers);
        EXPECT_EQ (takeMessageBox(), message);

        drag (folderRow ("One"), folderRow ("Two"), modifiers);
        EXPECT_EQ (takeMessageBox(), (Message { "Move Folder", "A folder with the same name already exists here." }));
    }

    EXPECT_EQ (presetsOnDisk(), (Names { "Default", "One/~B", "Two/one", "Two/~b", "Ä" }));
    EXPECT_EQ (gainIn (preset ("Two/~b")), 9.0f);
}

TEST_F (Dropping, AFailureIsReportedAndLeavesNoCutOffPreset)
{
    // Written while there is still space, as the disk is full inside onAFullDisk.
    const auto imported = addToDesktop ("C");

    const auto onAFullDisk = [] (const std::function<void()>& gesture)
    {
        const FullDisk full;
        gesture();
        return takeMessageBox();
    };

    EXPECT_EQ (onAFullDisk ([&] { drag (presetRow ("Ä"), folderRow ("Two"), shift); }),
               (Message { "Copy Preset", "Some files could not be copied." }));
    EXPECT_EQ (onAFullDisk ([&] { dropFiles (folderRow ("Two"), { imported }); }),
               (Message { "Import Preset", "Some files could not be copied." }));

    {
        // The block ends the lock before the next copy, which must fail for lack of space and not
        // for lack of permission.
        const LockedFolder locked (folder ("Two"));
        drag (folderRow ("One"), folderRow ("Two"));
    }

    EXPECT_EQ (takeMessageBox(), (Message { "Move Folder", "Move failed. Check permissions or disk." }));
    EXPECT_EQ (onAFullDisk ([&] { drag (folderRow ("One"), folderRow ("Two"), shift); }),
               (Message { "Copy Folder", "Copy failed. Check permissions or disk." }));
    // The copy got as far as making the folder "One" inside "Two". It holds no file, so
    // presetsOnDisk, which lists files and not folders, is still unchanged.
    EXPECT_EQ (treeRows(), (Names { "FAV", "Presets", "One", "Two", "One" })) << "as far as the copy got";
    EXPECT_EQ (presetsOnDisk(), untouched);
}

TEST_F (Dropping, DesktopFilesAreCopiedAndListedAtOnce)
{
    // "~B" is already taken in "One" and "新しい" is new, so one file fails and the other must arrive
    // all the same.
    const juce::StringArray files { addToDesktop ("~B"), addToDesktop ("新しい") };
    click (folderRow ("One"));

    dropFiles (folderRow ("One"), files);

    EXPECT_EQ (takeMessageBox(), (Message { "Import Preset", "Some files could not be copied." }));
    EXPECT_EQ (listed(), (Names { "~B", "新しい" }));
    // Still the 3 from SetUp, not the 5 of the desktop file.
    EXPECT_EQ (gainIn (preset ("One/~B")), 3.0f);
    EXPECT_EQ (gainIn (files[1]), gainIn (preset ("One/新しい")));
}

TEST_F (Dropping, ClosedFoldersStayClosed)
{
    addFolders ({ "One/Inner", "Two/Inner" });
    openBrowser();
    // Double-clicking closes both folders, so neither "Inner" has a row. Selecting the root
    // afterwards lists "Ä" again for the drag.
    doubleClick (folderRow ("One"));
    doubleClick (folderRow ("Two"));
    click (folderRow (""));

    drag (presetRow ("Ä"), folderRow ("Two"));

    EXPECT_TRUE (preset ("Two/Ä").exists());
    EXPECT_EQ (treeRows(), (Names { "FAV", "Presets", "One", "Two" }));
}

TEST_F (Dropping, ARowThatIsStillFadingGoesWithTheWindow)
{
    const auto& animator = juce::Desktop::getInstance().getAnimator();

    press (presetRow ("Ä"));
    hover (list());
    // The browser covers x from 20 to 488 and y from 10 to 333, so this point lies outside it, on
    // the bare window, where nothing takes the drop.
    hover ({ window, { 500, 340 } });
    releaseAndReturnAtOnce ({ window, { 500, 340 } });
    // Without a running fade, the last check would pass without proving anything.
    ASSERT_TRUE (animator.isAnimating());

    browser.reset();
    EXPECT_FALSE (animator.isAnimating()) << "unloading the plug-in now would crash";
}
