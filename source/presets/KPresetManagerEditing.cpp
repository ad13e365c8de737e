#include "engine/Identifiers.h"
#include "presets/KPresetManager.h"
#include "presets/PresetFiles.h"
#include "presets/PresetNames.h"
#include "presets/SaveAsInlinePanel.h"
#include "presets/WarningInlinePanel.h"
#include "presets/Warnings.h"

namespace
{
bool renameOrWarn (const juce::File& source, const juce::File& target, const Warning& nameTaken, const Warning& failed)
{
    const auto result = transferTo (source, target, Transfer::move);

    if (result != TransferResult::done)
        (result == TransferResult::nameTaken ? nameTaken : failed).show();

    return result == TransferResult::done;
}

juce::String getDeleteQuestion (const juce::File& target)
{
    if (! target.isDirectory())
        return "Delete preset '" + target.getFileNameWithoutExtension() + "'?";

    return "Delete folder '" + target.getFileName() + "'?" + (holdsAnything (target) ? " \r It is not empty" : "");
}
} // namespace

/** What Rename and Delete act on: the selected preset or, with no row selected, the selected folder.
    No file if that has gone or is the preset root.
*/
juce::File KPresetManager::getEditTarget() const
{
    if (const auto preset = getSelectedPreset(); preset != juce::File())
        return preset.existsAsFile() ? preset : juce::File();

    const auto* item = tree.getSelectedItem();
    return item != nullptr && item->isFolder() && item->folder.isAChildOf (presetRoot) ? item->folder : juce::File();
}

/** If the selected preset or folder has gone from the disk, this says so and shows what is there now. */
bool KPresetManager::warnIfVanished (const Warning& ofPreset, const Warning& ofFolder)
{
    const auto preset = getSelectedPreset();
    const auto isOfPreset = preset != juce::File();

    if (isOfPreset ? preset.existsAsFile() : listModel.isFavouritesView() || listModel.getCurrentFolder().isDirectory())
        return false;

    showWhatIsOnDisk();
    (isOfPreset ? ofPreset : ofFolder).show();
    return true;
}

/** The panels aren't modal, so an answer given after the rows or the selection have changed would fall on something
    that it wasn't meant for. "Save as" stays: it harms nothing, and its folder may be chosen while it shows.
*/
void KPresetManager::withdrawQuestions()
{
    for (auto* panel : getPanels())
        if (panel != saveAsPanel.get())
            panel->setVisible (false);
}

//==============================================================================
void KPresetManager::requestRename()
{
    if (warnIfVanished (Warnings::presetRenameFailed, Warnings::folderRenameFailed))
        return;

    if (! isDefaultPresetFile (getEditTarget()))
        return showRenamePanel();

    renameRefusalPanel->setInfoOnly (true);
    renameRefusalPanel->showMessage ("Cannot rename the Default Preset!");
}

void KPresetManager::showRenamePanel()
{
    if (const auto target = getEditTarget(); target != juce::File())
        toggleRenamePanel (target.isDirectory() ? target.getFileName() : target.getFileNameWithoutExtension());
}

void KPresetManager::toggleRenamePanel (const juce::String& text)
{
    if (renamePanel->isVisible())
        renamePanel->setVisible (false);
    else
        renamePanel->showWithText (text);
}

void KPresetManager::renameSelected (const juce::String& typed)
{
    if (warnIfVanished (Warnings::presetRenameFailed, Warnings::folderRenameFailed))
        return;

    const auto target = getEditTarget();
    const auto name = sanitizePresetName (typed);

    if (target == juce::File() || name.isEmpty() || isDefaultPresetFile (target))
        return;

    if (target.isDirectory())
        renameFolder (target, name);
    else
        renamePreset (target, withoutPresetExtension (name));
}

void KPresetManager::renameFolder (const juce::File& folder, const juce::String& name)
{
    const auto renamed = childNamed (folder.getParentDirectory(), name);

    if (name != folder.getFileName()
        && renameOrWarn (folder, renamed, Warnings::folderNameTaken, Warnings::folderRenameFailed))
        rebuildTree (renamed.getFullPathName());
}

void KPresetManager::renamePreset (const juce::File& preset, const juce::String& name)
{
    const auto renamed = childNamed (preset.getParentDirectory(), name + presetExtension);
    const auto isCurrent = preset == getRecordedPreset();

    if (name == preset.getFileNameWithoutExtension()
        || ! renameOrWarn (preset, renamed, Warnings::presetNameTaken, Warnings::presetRenameFailed))
        return;

    if (listModel.isFavourite (preset.getFullPathName()))
    {
        listModel.removeFavourite (preset.getFullPathName());
        listModel.addFavourite (renamed.getFullPathName());
    }

    // The modified mark stays: a new name has saved none of the edits.
    if (isCurrent)
        recordCurrentPreset (renamed);

    listAgain (renamed);
}

//==============================================================================
void KPresetManager::requestDelete()
{
    if (warnIfVanished (Warnings::presetDeleteFailed, Warnings::folderDeleteFailed))
        return;

    const auto target = getEditTarget();

    if (target == juce::File())
        return;

    const auto isProtected = isDefaultPresetFile (target);
    deletePanel->setInfoOnly (isProtected);
    deletePanel->showMessage (isProtected ? "Cannot delete the Default Preset!" : getDeleteQuestion (target));
}

void KPresetManager::deleteSelected()
{
    if (warnIfVanished (Warnings::presetDeleteFailed, Warnings::folderDeleteFailed))
        return;

    const auto target = getEditTarget();
    const auto isFolder = target.isDirectory();

    if (target == juce::File() || isDefaultPresetFile (target))
        return;

    if (! discard (target))
    {
        // A folder that stays may still have lost some of what it held.
        showWhatIsOnDisk();
        return (isFolder ? Warnings::folderDeleteFailed : Warnings::presetDeleteFailed).show();
    }

    if (isFolder)
        return rebuildTree (target.getParentDirectory().getFullPathName());

    if (listModel.isFavourite (target.getFullPathName()))
        listModel.removeFavourite (target.getFullPathName());

    listAgain();
}

void KPresetManager::createNewFolder()
{
    const auto folder = createNumberedFolder (listModel.getCurrentFolder());

    if (! folder.has_value())
        return Warnings::newFolderFailed.show();

    rebuildTree (folder->getFullPathName());
    showRenamePanel();
}
