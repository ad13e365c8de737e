/*
 * Keeps the folder tree, the preset list and the selection in step. Each tree item gets a callback
 * from rebuildTree that points the list model at a folder or at the favourites, after which
 * showRows brings the rows, the selection and the buttons up to date. Saving, renaming and
 * deleting act on that selection, so showWhatIsOnDisk notes it before reading the disk again and
 * restores it afterwards. Up and Down in the list load presets as they move.
 */
#include "presets/InlinePanel.h"
#include "presets/KPresetManager.h"
#include "presets/tree/FavoritesTreeItem.h"
#include "presets/tree/SuperRootItem.h"

namespace
{
bool isSaveKey (const juce::KeyPress& key)
{
    return key.getModifiers().isCtrlDown() && (key.isKeyCode ('s') || key.isKeyCode ('S'));
}
} // namespace

void KPresetManager::revealCurrentPreset()
{
    // This sets currentPresetPath, which navigateTo reads below, so it has to come first. The next
    // call toggles the body: after closing it the list isn't showing and takes no focus.
    refreshCurrentPresetName();
    setBrowserVisible (! isBrowserVisible());
    navigateTo (currentPresetPath);

    if (fileList.isShowing())
        fileList.grabKeyboardFocus();
}

void KPresetManager::navigateTo (const juce::File& preset)
{
    // The name shown may belong to a file that doesn't exist, and then the tree and the list stay
    // as they are.
    if (! preset.existsAsFile() || ! preset.isAChildOf (presetRoot))
        return;

    const auto folder = preset.getParentDirectory();
    selectFolder (folder.getFullPathName());

    // The folder may be newer than the tree.
    if (listModel.getCurrentFolder() != folder)
        rebuildTree (folder.getFullPathName());

    selectPreset (preset);
}

void KPresetManager::rebuildTree (const juce::String& pathToSelect)
{
    const auto chooseFolder = [this] (const juce::File& folder) { listFolder (folder); };
    const auto chooseFavourites = [this] (const juce::File&) { listFavourites(); };

    // The tree takes ownership of the new items, so pointers to earlier ones must not be kept
    // across this call. The order of the two children has to match the indices in SuperRootItem,
    // by which they are fetched later.
    tree.setRootItem (std::make_unique<SuperRootItem>());
    tree.getRootItem()->addSubItem (std::make_unique<FavoritesTreeItem> (chooseFavourites));
    tree.getRootItem()->addSubItem (std::make_unique<KTreeViewItem> (presetRoot, chooseFolder));

    if (pathToSelect.isNotEmpty())
        selectFolder (pathToSelect);
}

/** The preset root stands in for a folder that has no row, since the buttons act on whatever is listed. */
void KPresetManager::selectFolder (const juce::String& path)
{
    auto* rootItem = tree.getRootItem()->getSubItem (SuperRootItem::presetRootIndex);
    auto* item = rootItem->findTreeItem (path);

    (item != nullptr ? item : rootItem)->reveal();
}

/** Reads the tree and the list again, and keeps as much of the selection as is still there. */
void KPresetManager::showWhatIsOnDisk()
{
    // Both are read before the rebuild, which lists a folder and so loses the selection and the
    // favourites view.
    const auto preset = getSelectedPreset();
    const auto wasInFavourites = listModel.isFavouritesView();

    rebuildTree (listModel.getCurrentFolder().getFullPathName());

    if (wasInFavourites)
        tree.getRootItem()->getSubItem (SuperRootItem::favouritesIndex)->reveal();

    selectPreset (preset);
}

//==============================================================================
void KPresetManager::listFolder (const juce::File& folder, const juce::File& presetToSelect)
{
    listModel.setFolder (folder);
    showRows (presetToSelect);
}

void KPresetManager::listFavourites (const juce::File& presetToSelect)
{
    listModel.setFavouritesView (true);
    showRows (presetToSelect);
}

void KPresetManager::listAgain (const juce::File& presetToSelect)
{
    if (listModel.isFavouritesView())
        listFavourites (presetToSelect);
    else
        listFolder (listModel.getCurrentFolder(), presetToSelect);
}

void KPresetManager::showRows (const juce::File& presetToSelect)
{
    // The list box must know the new number of rows before one is selected.
    fileList.updateContent();
    selectPreset (presetToSelect);
    // Called directly because the same row number may be selected in the new rows, say row 0 in
    // both folders, and ListBox reports no change for that.
    onSelectionChanged();
    fileList.repaint();
}

void KPresetManager::onSelectionChanged()
{
    const auto isInFolder = ! listModel.isFavouritesView();

    withdrawQuestions();
    newFolderButton.setEnabled (isInFolder);
    // With no preset selected, Delete means the listed folder, and the favourites view has none to
    // offer.
    deleteButton.setEnabled (isInFolder || getSelectedPreset() != juce::File());
}

void KPresetManager::selectPreset (const juce::File& preset)
{
    const auto row = listModel.indexOfFile (preset);

    // An unlisted preset clears the selection, so that the buttons don't act on a row left over
    // from before.
    if (row < 0)
        return fileList.deselectAllRows();

    fileList.selectRow (row, true);
    fileList.scrollToEnsureRowIsOnscreen (row);
}

juce::File KPresetManager::getSelectedPreset() const
{
    return listModel.fileAtRow (fileList.getSelectedRow());
}

//==============================================================================
bool KPresetManager::keyPressed (const juce::KeyPress& key)
{
    // Ctrl+S asks nothing, so it saves only to where the settings came from. Otherwise it is the host's key.
    if (! isSaveKey (key) || getSelectedPreset() != getRecordedPreset()
        || std::ranges::any_of (getPanels(), &InlinePanel::isVisible))
        return false;

    overwriteSelectedPreset();
    return true;
}

// Keys without a use here are swallowed too. Ctrl+S alone is passed on, so that it can reach
// keyPressed.
bool KPresetManager::handleTreeKey (const juce::KeyPress& key)
{
    using Key = juce::KeyPress;

    if (key == Key::upKey)
        tree.moveSelectedRow (-1);
    else if (key == Key::downKey)
        tree.moveSelectedRow (1);
    else if (key == Key::homeKey)
        tree.moveSelectedRow (KTreeView::firstRow);
    else if (key == Key::endKey)
        tree.moveSelectedRow (KTreeView::lastRow);
    else if (key == Key::pageUpKey)
        tree.moveByPages (-1);
    else if (key == Key::pageDownKey)
        tree.moveByPages (1);
    else if (key == Key::returnKey)
        tree.toggleOpenSelectedItem();
    else if (key == Key::rightKey)
        enterList();
    else
        return ! isSaveKey (key);

    return true;
}

bool KPresetManager::handleListKey (const juce::KeyPress& key)
{
    using Key = juce::KeyPress;
    // This is -1 with nothing selected, so Up and Down both come to row 0. In an empty list they
    // give 0 and -1, and loadRow refuses either.
    const auto row = fileList.getSelectedRow();

    // isKeyCode ignores modifiers, so Shift+Up moves here, while the comparisons in handleTreeKey
    // want the bare key.
    if (key.isKeyCode (Key::leftKey))
        leaveList();
    else if (key.isKeyCode (Key::returnKey))
        setBrowserVisible (false);
    else if (key.isKeyCode (Key::upKey))
        loadRow (std::max (0, row - 1));
    else if (key.isKeyCode (Key::downKey))
        loadRow (std::min (row + 1, listModel.getNumRows() - 1));
    else
        return ! isSaveKey (key);

    return true;
}

void KPresetManager::enterList()
{
    loadRow (std::max (0, fileList.getSelectedRow()));
    fileList.grabKeyboardFocus();
}

void KPresetManager::leaveList()
{
    tree.grabKeyboardFocus();
    // With no row selected, Rename and Delete act on the folder in the tree.
    fileList.deselectAllRows();
}

void KPresetManager::loadRow (int row)
{
    if (! juce::isPositiveAndBelow (row, listModel.getNumRows()))
        return;

    fileList.selectRow (row);

    if (listModel.isFavouritesView())
        loadPresetFile (getSelectedPreset());
    else
        loadPresetAtOffset (0);
}
