/*
 * Plays a user who stars presets and works in the list of favourites, and checks both what the
 * browser shows and what its settings file holds. SetUp() leaves Zèbre and Sub/A starred, Sub/B
 * without a star and the favourites entry selected, so a test can act on that list at once.
 * stored() closes the browser in order to read the file, so a test that goes on clicking
 * afterwards has to call openBrowser() again.
 */
#include "BrowserTest.h"

#include "support/FullDisk.h"

using namespace Gestures;

namespace
{
class Favourites : public BrowserTest
{
protected:
    void SetUp() override
    {
        addPreset ("Zèbre", 2.0f);
        addPreset ("Sub/A", 3.0f);
        addPreset ("Sub/B", 4.0f);
        openBrowser();

        // With true the click lands on the star of the row instead of the row itself, so these
        // clicks load nothing. Sub has to be opened before its preset A has a row to click.
        click (presetRow ("Zèbre", true));
        click (folderRow ("Sub"));
        click (presetRow ("A", true));
        click (favouritesRow());
    }

    /** Closes the window, which is when the file is sure to have been written. */
    juce::String stored()
    {
        browser.reset();
        return juce::PropertiesFile (getSettingsFile ("_Presets"), {}).getValue ("favoritePresets");
    }

    juce::String pathOf (const std::string& name) const { return preset (name).getFullPathName(); }
    bool isEnabled (const char* button) const { return findButton (*browser, button).isEnabled(); }
};
} // namespace

TEST_F (Favourites, AStarLoadsNothingAndSurvivesARestart)
{
    EXPECT_EQ (gain(), 0.0f);
    // The file keeps the order in which the stars were set, Zèbre before Sub/A, while the list
    // further down is sorted by name.
    EXPECT_EQ (stored(), pathOf ("Zèbre") + "\n" + pathOf ("Sub/A"));

    openBrowser();
    click (favouritesRow());
    EXPECT_EQ (listed(), (Names { "A", "Zèbre" }));

    // A second click on a star takes it off, and in this list the row goes with it.
    click (presetRow ("A", true));
    EXPECT_EQ (listed(), Names { "Zèbre" });
    EXPECT_EQ (stored(), pathOf ("Zèbre"));
    EXPECT_FALSE (folder ("FAV").exists());
}

TEST_F (Favourites, DeleteWaitsForARowAndNewFolderForAFolder)
{
    EXPECT_FALSE (isEnabled ("Delete") || isEnabled ("New Folder"));

    // The click loads A with a gain of 3, and the key moves on to Zèbre with 2, so the list of
    // favourites can be walked although its presets lie in different folders.
    click (presetRow ("A"));
    pressKey (juce::KeyPress::downKey);
    EXPECT_EQ (gain(), 2.0f);
    EXPECT_EQ (listed(), (Names { "A", "Zèbre" }));
    EXPECT_TRUE (isEnabled ("Delete") && ! isEnabled ("New Folder"));

    // Left goes back to the tree, where the favourites entry is selected and offers nothing to
    // delete. Down then reaches a real folder, which can be deleted and can take a new one.
    pressKey (juce::KeyPress::leftKey);
    EXPECT_FALSE (isEnabled ("Delete"));

    pressKey (juce::KeyPress::downKey);
    EXPECT_TRUE (isEnabled ("Delete") && isEnabled ("New Folder"));
}

TEST_F (Favourites, ARenamedFavouriteStaysOne)
{
    click (presetRow ("A"));
    renameTo ("Zz");

    EXPECT_EQ (listed(), (Names { "Zz", "Zèbre" }));
    EXPECT_EQ (selectedPreset(), "Zz");
    // The new path stands where the old one stood, in second place, instead of being added beside
    // it.
    EXPECT_EQ (stored(), pathOf ("Zèbre") + "\n" + pathOf ("Sub/Zz"));
}

TEST_F (Favourites, AFavouriteGoesOnlyWhenItsFileHasGone)
{
    click (presetRow ("Zèbre"));

    {
        // The lock is scoped to this block, so only the first of the two deletions meets it.
        const LockedFolder locked (root);
        clickButton ("Delete");
        confirm();
    }

    EXPECT_EQ (takeMessageBox(), (Message { "Delete Preset", "Could not delete preset." }));
    ASSERT_EQ (listed(), (Names { "A", "Zèbre" }));

    click (presetRow ("A"));
    clickButton ("Delete");
    confirm();
    // Only the favourite whose file was really deleted has left the stored list.
    EXPECT_EQ (stored(), pathOf ("Zèbre"));
}

TEST_F (Favourites, NoButtonActsOnTheFolderThatWasListedBefore)
{
    click (presetRow ("Zèbre"));
    clickButton ("Delete");
    confirm();
    EXPECT_EQ (listed(), Names { "A" });
    EXPECT_FALSE (isEnabled ("Delete"));

    // Deleting left no row selected, and the favourites entry is no folder, so there is nothing to
    // rename and no panel opens.
    clickButton ("Rename");
    EXPECT_EQ (frontPanel(), nullptr);

    saveAs ("New");
    EXPECT_EQ (takeMessageBox(), (Message { "Save Preset", "Destination folder is invalid." }));
    // The panel stays open after the refusal and has to be cancelled before the list is used
    // again.
    click (frontPanel()->cancelButton);

    click (presetRow ("A"));
    clickButton ("Save");
    confirm();
    EXPECT_EQ (listed(), Names { "A" });
    // Save wrote A back to Sub/A, where it lies. Neither a second A nor the refused New has
    // appeared in a folder.
    EXPECT_EQ (presetsOnDisk(), (Names { "Default", "Sub/A", "Sub/B" }));
}

TEST_F (Favourites, AFolderOfTheirNameIsAFolderLikeAnyOther)
{
    for (const std::string name : { "Fav", "FAV" })
    {
        SCOPED_TRACE (name);
        addPreset (name + "/Inside");
        openBrowser();

        click (folderRow (name));
        EXPECT_EQ (listed(), Names { "Inside" });
        saveAs ("New");

        click (browser->presetNameButton);
        // Compared by address, because for FAV the text alone would not tell the folder from the
        // favourites entry.
        EXPECT_EQ (tree().getSelectedItem(), &item (name));

        // The entry neither takes a drop for the folder nor drags it away.
        click (folderRow ("Sub"));
        drag (presetRow ("B"), favouritesRow());
        drag (favouritesRow(), folderRow ("Sub"));
        // The second drag began on the favourites entry and so selected it. B is not listed, so
        // the drop gave it no star.
        EXPECT_EQ (listed(), (Names { "A", "Zèbre" }));

        click (folderRow (name));
        renameTo ("Moved");
        EXPECT_EQ (presetsOnDisk(), (Names { "Default", "Moved/Inside", "Moved/New", "Sub/A", "Sub/B", "Zèbre" }));
        // Clears the way for the second pass, which renames its own folder to Moved and expects
        // the same files.
        folder ("Moved").deleteRecursively();
    }
}

TEST_F (Favourites, AFileThatWouldCrashTheParserCountsAsEmpty)
{
    browser.reset();
    // The elements lie 200000 deep in each other and are never closed, which would use up the
    // stack of a parser that calls itself for each level.
    getSettingsFile ("_Presets").replaceWithText ("<PROPERTIES>" + juce::String::repeatedString ("<a>", 200000));

    openBrowser();
    // SetUp() had starred this preset. Had the old list survived, the click would have taken the
    // star off instead of setting it.
    click (presetRow ("Zèbre", true));
    EXPECT_EQ (stored(), pathOf ("Zèbre"));
}

TEST_F (Favourites, AFullDiskLeavesTheFileAsItWas)
{
    const auto before = stored();
    openBrowser();

    // Lives until the end of the test, so it also covers the write that comes when stored() closes
    // the window.
    const FullDisk full;
    click (presetRow ("Default", true));
    EXPECT_EQ (stored(), before);
}

TEST_F (Favourites, AHandEditedFileIsTidiedAndLeadsToNoFolderOutsideTheRoot)
{
    // Closed before the edit, so that the browser can't write its own list over it afterwards.
    browser.reset();
    const auto outside = addPreset ("../Outside/Far").getFullPathName();

    // The temporary PropertiesFile saves its change when it is destroyed at the end of the
    // statement.
    juce::PropertiesFile (getSettingsFile ("_Presets"), {})
        .setValue ("favoritePresets", juce::StringArray (pathOf ("Sub/B"), " ", pathOf ("Sub/B"), pathOf ("Gone"),
                                                         "relative.Q38Preset", outside)
                                          .joinIntoString ("\r\n"));
    openBrowser();
    click (favouritesRow());
    // Of six lines the blank one, the second Sub/B, the missing Gone and the relative path are
    // dropped. Far stays although it lies outside the root, as it is a full path to an existing
    // file.
    EXPECT_EQ (listed(), (Names { "B", "Far" }));

    click (presetRow ("Far"));
    clickButton ("Next");
    // Far has no folder under the root to step through, so Next turns to the root's own list
    // instead of listing Outside.
    EXPECT_EQ (listed(), (Names { "Default", "Zèbre" }));
}
