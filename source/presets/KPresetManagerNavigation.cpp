#include "presets/KPresetManager.h"
#include "presets/tree/FavoritesTreeItem.h"
#include "presets/tree/SuperRootItem.h"

void KPresetManager::revealCurrentPreset()
{
    refreshCurrentPresetName();
    setBrowserVisible (! isBrowserVisible());
    navigateTo (currentPresetPath);

    if (fileList.isShowing())
        fileList.grabKeyboardFocus();
}

void KPresetManager::navigateTo (const juce::File& preset)
{
    if (! preset.existsAsFile() || ! preset.isAChildOf (presetRoot))
        return;

    selectFolder (preset.getParentDirectory().getFullPathName());
    selectPreset (preset);
}

void KPresetManager::rebuildTree (const juce::String& pathToSelect)
{
    const auto choose = [this] (const juce::File& folder) { onFolderChosen (folder); };

    tree.setRootItem (std::make_unique<SuperRootItem>());
    tree.getRootItem()->addSubItem (std::make_unique<FavoritesTreeItem> (choose));
    tree.getRootItem()->addSubItem (std::make_unique<KTreeViewItem> (presetRoot, choose));

    if (pathToSelect.isNotEmpty())
        selectFolder (pathToSelect);
}

void KPresetManager::selectFolder (const juce::String& path)
{
    auto* item = tree.getRootItem()->findTreeItem (path);

    if (item != nullptr)
        item->reveal();

    // An item has listed its folder by now, unless that lies where the favourites pretend to.
    if (item == nullptr || listModel.isFavouritesView())
        listFolder (path);
}

void KPresetManager::onFolderChosen (const juce::File& folder)
{
    const auto isRealFolder = ! folder.getFullPathName().equalsIgnoreCase (favouritesFolder.getFullPathName());

    if (isRealFolder)
        listFolder (folder);
    else
        listFavourites();

    newFolderButton.setEnabled (isRealFolder);
    deleteButton.setEnabled (isRealFolder);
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

void KPresetManager::showRows (const juce::File& presetToSelect)
{
    withdrawQuestions();
    fileList.updateContent();
    selectPreset (presetToSelect);
    fileList.repaint();
}

void KPresetManager::selectPreset (const juce::File& preset)
{
    const auto row = listModel.indexOfFile (preset);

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
    if (! key.getModifiers().isCtrlDown() || ! (key.isKeyCode ('s') || key.isKeyCode ('S')))
        return false;

    overwriteSelectedPreset();
    return true;
}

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
        return tree.toggleOpenSelectedItem();
    else if (key == Key::rightKey)
        enterList();
    else
        return keyPressed (key);

    return true;
}

bool KPresetManager::handleListKey (const juce::KeyPress& key)
{
    using Key = juce::KeyPress;
    const auto row = fileList.getSelectedRow();

    if (key.isKeyCode (Key::leftKey))
        leaveList();
    else if (key.isKeyCode (Key::returnKey))
        setBrowserVisible (false);
    else if (key.isKeyCode (Key::upKey))
        loadRow (std::max (0, row - 1));
    else if (key.isKeyCode (Key::downKey))
        loadRow (std::min (row + 1, listModel.getNumRows() - 1));
    else
        return keyPressed (key);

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
    fileList.deselectAllRows();

    if (listModel.isFavouritesView())
        deleteButton.setEnabled (false);
}

void KPresetManager::loadRow (int row)
{
    if (! juce::isPositiveAndBelow (row, listModel.getNumRows()))
        return;

    fileList.selectRow (row);
    deleteButton.setEnabled (true);

    if (listModel.isFavouritesView())
        loadPresetFile (getSelectedPreset());
    else
        loadPresetAtOffset (0);
}
