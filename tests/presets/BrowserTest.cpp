/*
 * Puts presets on the disk, shows a browser over them and turns gestures and visible rows into
 * plain names that tests can compare. Tests fill the folder first and then open the browser, and
 * open it again to show what they add later. Gestures start from a Spot that is looked up by name
 * after scrolling, so it holds for the current scroll position. LockedFolder stands apart and
 * makes the disk refuse changes for as long as it lives.
 */
#include "BrowserTest.h"

#include "engine/StateBlock.h"
#include "presets/PresetNames.h"
#include "support/TemporaryHome.h"

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A ValueTree is a handle to shared data, so setting a property on the returned child changes the
// state it was found in.
juce::ValueTree findGain (const juce::ValueTree& state)
{
    return state.getChildWithProperty (StateProperties::id, ParameterIds::gain);
}

std::string nameOf (const KTreeViewItem* item)
{
    return item != nullptr ? item->folder.getFileName().toStdString() : "";
}
} // namespace

void BrowserTest::TearDown()
{
    // Takes messages until none is left, and each one fails the test. A test therefore has to take
    // every message it expects, and one that expects silence needs no check of its own.
    while (const auto unexpected = takeMessageBox())
        ADD_FAILURE() << "a message was left open: " << *unexpected;
}

juce::File BrowserTest::folder (const std::string& path) const
{
    return childNamed (root, path);
}

juce::File BrowserTest::preset (const std::string& path) const
{
    // Appends to the text instead of using withFileExtension, which would take the ".5" of "Mix
    // 1.5" for an extension and replace it.
    return folder (path + presetExtension);
}

void BrowserTest::addFolders (const Names& paths) const
{
    for (const auto& path : paths)
        folder (path).createDirectory();
}

juce::File BrowserTest::addPreset (const std::string& path, float gainDb) const
{
    const auto file = preset (path);
    const auto state = rig.processor.copyState();
    findGain (state).setProperty (StateProperties::value, gainDb, nullptr);

    file.getParentDirectory().createDirectory();
    EXPECT_TRUE (writePresetFile (file, makeStateBlock (state)));
    return file;
}

/** With every other file too, so that a stray one shows. */
Names BrowserTest::presetsOnDisk() const
{
    Names names;

    // Links aren't followed, so a link back to a parent can't make the search endless, and files
    // behind a link aren't counted twice.
    for (const auto& file : root.findChildFiles (juce::File::findFiles, true, "*", juce::File::FollowSymlinks::no))
        names.push_back (withoutPresetExtension (file.getRelativePathFrom (root)).toStdString());

    // The disk gives no fixed order. This one goes by bytes, not by alphabet: "Default", "One/~B",
    // "Ä", because the UTF-8 bytes of "Ä" come after all of ASCII.
    std::ranges::sort (names);
    return names;
}

Names BrowserTest::namesInRecycleBin()
{
    const auto bin = inHome ("Trash/files");
    Names names;

    for (const auto& file : bin.findChildFiles (juce::File::findFiles, true))
        names.push_back (withoutPresetExtension (file.getRelativePathFrom (bin)).toStdString());

    // Left in the order of the disk, so compare it without regard to order.
    return names;
}

float BrowserTest::gainIn (const juce::File& file)
{
    juce::MemoryBlock block;
    EXPECT_TRUE (file.loadFileAsData (block)) << file.getFullPathName();
    return findGain (readStateBlock (block.getData(), block.getSize()))[StateProperties::value];
}

void BrowserTest::buildWindow()
{
    // The old browser has to go first. The assignment alone would build the new one while the old
    // one still lived on the same processor.
    browser.reset();
    browser = std::make_unique<KPresetManager> (rig.processor);
    browser->applyTheme (theme);
    browser->setBounds (20, 10, 468, 323);

    window.setSize (520, 360);
    window.addAndMakeVisible (*browser);
    Gestures::openWindow (window);
}

void BrowserTest::openBrowser()
{
    buildWindow();
    Gestures::click (browser->presetNameButton);
}

Names BrowserTest::listed() const
{
    auto& model = *list().getListBoxModel();
    Names names;

    // Asks the model rather than the row components, so rows that are scrolled out of sight count
    // too.
    for (int row = 0; row < model.getNumRows(); ++row)
        names.push_back (model.getNameForRow (row).toStdString());

    return names;
}

Names BrowserTest::treeRows() const
{
    Names names;

    // Rows inside a closed folder don't count, so the result also tells which folders are open.
    for (int row = 0; row < tree().getNumRowsInTree(); ++row)
        names.push_back (nameOf (tree().getItemOnRow (row)));

    return names;
}

std::string BrowserTest::selectedPreset() const
{
    return list().getListBoxModel()->getNameForRow (list().getSelectedRow()).toStdString();
}

std::string BrowserTest::selectedFolder() const
{
    return nameOf (tree().getSelectedItem());
}

InlinePanel* BrowserTest::frontPanel() const
{
    InlinePanel* front = nullptr;

    for (auto* panel : Gestures::findAll<InlinePanel> (*browser))
        if (panel->isVisible())
            front = panel;

    return front;
}

/** The front panel's message, or the name in its field. Empty if no panel shows. */
std::string BrowserTest::question() const
{
    // Without a panel the cast yields null too, and the last line returns the empty string.
    if (auto* namePanel = dynamic_cast<KPresetManager::SaveAsInlinePanel*> (frontPanel()))
        return Gestures::find<juce::TextEditor> (*namePanel).getText().toStdString();

    return frontPanel() != nullptr ? frontPanel()->getTitle().toStdString() : "";
}

Gestures::Spot BrowserTest::presetRow (const std::string& name, bool onStar) const
{
    const auto names = listed();
    // For a name that isn't there, find returns the end, so row equals the size. The exception
    // then fails the test instead of letting it click on a wrong place.
    const auto row = (int) (std::ranges::find (names, name) - names.begin());

    if (row == (int) names.size())
        throw std::runtime_error (name + " isn't listed");

    // Scrolling comes first because the position asked for below is relative to the visible part
    // of the list.
    list().scrollToEnsureRowIsOnscreen (row);
    const auto area = list().getRowPosition (row, true);

    // To the right of any panel.
    return { list(), { onStar ? 8 : area.getRight() - 20, area.getCentreY() } };
}

/** From the bottom, so that a real folder "FAV" is found before the favourites entry. */
KTreeViewItem& BrowserTest::item (const std::string& path) const
{
    // Visits the last row first: with four rows, 3, 2, 1, 0. A folder inside a closed one has no
    // row and ends in the exception.
    for (int row = tree().getNumRowsInTree(); --row >= 0;)
        if (auto* candidate = tree().getItemOnRow (row); candidate->folder == folder (path))
            return *candidate;

    throw std::runtime_error (path + " has no row");
}

Gestures::Spot BrowserTest::folderRow (const std::string& path) const
{
    return rowOf (item (path));
}

Gestures::Spot BrowserTest::rowOf (const KTreeViewItem& shown) const
{
    tree().scrollToKeepItemVisible (&shown);
    return { tree(), shown.getItemPosition (true).getPosition().translated (10, shown.itemHeight / 2) };
}

void BrowserTest::pressKey (int keyCode, juce::ModifierKeys modifiers) const
{
    Gestures::pressKey (*browser, keyCode, modifiers);
}

void BrowserTest::confirm() const
{
    // On failure this leaves confirm alone; the calling test goes on.
    ASSERT_NE (frontPanel(), nullptr);
    Gestures::click (frontPanel()->confirmButton);
}

void BrowserTest::enterName (const std::string& name) const
{
    // One backspace empties the field only while its whole text is selected. The typed name then
    // replaces the old one instead of extending it.
    pressKey (juce::KeyPress::backspaceKey);
    Gestures::typeText (*browser, name);
    pressKey (juce::KeyPress::returnKey);
}

void BrowserTest::saveAs (const std::string& name) const
{
    if (! browser->isBrowserVisible())
        Gestures::click (browser->presetNameButton);

    clickButton ("Save as");
    enterName (name);
}

void BrowserTest::renameTo (const std::string& name) const
{
    clickButton ("Rename");
    enterName (name);
}

std::string BrowserTest::recordedName() const
{
    return rig.processor.getExtraStateValue (ExtraKeys::presetName).toString().toStdString();
}

//==============================================================================
LockedFolder::LockedFolder (juce::File folderToLock) : folder (std::move (folderToLock)), wasRoot (geteuid() == 0)
{
    constexpr uid_t nobody = 65534;
    // Has to happen before stepping down, as the other user may not change the mode of a folder
    // that root owns. The mode alone wouldn't stop root, who may write regardless of it.
    chmod (folder.getFullPathName().toRawUTF8(), 0555);

    if (wasRoot && seteuid (nobody) != 0)
        ADD_FAILURE() << "root can't step down here";
}

LockedFolder::~LockedFolder()
{
    // Root has to be regained before the mode can be reset. If that fails, the remaining tests
    // would run as the wrong user, so the whole run ends here.
    if (wasRoot && seteuid (0) != 0)
        std::abort();

    chmod (folder.getFullPathName().toRawUTF8(), 0755);
}
