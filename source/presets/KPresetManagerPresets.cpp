#include "engine/PluginProcessor.h"
#include "engine/ProductFiles.h"
#include "engine/StateBlock.h"
#include "presets/KPresetManager.h"
#include "presets/PresetFiles.h"
#include "presets/PresetNames.h"
#include "presets/SaveAsInlinePanel.h"
#include "presets/WarningInlinePanel.h"
#include "presets/Warnings.h"

bool KPresetManager::loadPresetFile (const juce::File& preset)
{
    juce::MemoryBlock block;

    if (! preset.loadFileAsData (block) || ! processor.restoreState (block.getData(), block.getSize()))
    {
        Warnings::unreadablePreset.show();
        return false;
    }

    shownRevision = processor.getStateRevision();
    setCurrentPreset (preset);
    return true;
}

void KPresetManager::loadPresetAtOffset (int offset)
{
    const auto preset = listModel.fileAtRow (fileList.getSelectedRow() + offset);

    if (preset == juce::File())
        return;

    loadPresetFile (preset);
    listAgain (preset);
}

void KPresetManager::stepPreset (int direction)
{
    const juce::File current (currentPresetPath);
    rebuildTree (current.getParentDirectory().getFullPathName());

    selectPreset (listModel.indexOfFile (steppedOnto) >= 0 ? steppedOnto : current);
    loadPresetAtOffset (direction);

    // The selection goes back to the preset that is heard, so that Ctrl+S goes on saving it.
    if (const auto reached = getSelectedPreset(); reached != juce::File (currentPresetPath))
    {
        steppedOnto = reached;
        selectPreset (currentPresetPath);
    }
}

//==============================================================================
void KPresetManager::confirmOverwrite()
{
    const auto preset = getSelectedPreset();
    const auto nothingPicked = preset == juce::File();

    overwritePanel->setInfoOnly (nothingPicked);
    overwritePanel->showMessage (nothingPicked
                                     ? "Pick a preset to save!"
                                     : "Overwrite the preset '" + preset.getFileNameWithoutExtension() + "'?");
}

void KPresetManager::overwriteSelectedPreset()
{
    const auto preset = getSelectedPreset();

    if (preset == juce::File())
        return overwritePanel->setVisible (false);

    if (preset.existsAsFile() && writeCurrentState (preset))
        return;

    showWhatIsOnDisk();
    Warnings::overwriteFailed.show();
}

void KPresetManager::toggleSaveAsPanel()
{
    if (saveAsPanel->isVisible())
        saveAsPanel->setVisible (false);
    else
        saveAsPanel->showWithText ("New Preset");
}

void KPresetManager::savePresetAs (const juce::String& typed)
{
    const auto folder = listModel.getCurrentFolder();
    const auto name = sanitizePresetName (typed);

    if (! folder.isDirectory())
        Warnings::invalidDestination.show();
    else if (name.isEmpty())
        Warnings::emptyName.show();
    else if (! writeCurrentState (chooseNewPresetFile (folder, name)))
        Warnings::saveFailed.show();
}

/** On success the preset is the current one and the browser has closed. On failure nothing has changed. */
bool KPresetManager::writeCurrentState (const juce::File& preset)
{
    // The file names itself and is unmodified, which the processor may claim only once the file is there.
    auto state = processor.copyState();
    setExtraValue (state, 0, ExtraKeys::redDotState);
    setExtraValue (state, makeRecordedName (preset, presetRoot), ExtraKeys::presetName);

    if (! writePresetFile (preset, makeStateBlock (state)))
        return false;

    setCurrentPreset (preset);
    listAgain (preset);
    setBrowserVisible (false);
    return true;
}

//==============================================================================
void KPresetManager::setCurrentPreset (const juce::File& preset)
{
    clearModifiedState();
    recordCurrentPreset (preset);
}

void KPresetManager::recordCurrentPreset (const juce::File& preset)
{
    processor.setExtraState (makeRecordedName (preset, presetRoot), ExtraKeys::presetName);
    showCurrentPreset (preset);
}

void KPresetManager::showCurrentPreset (const juce::File& preset)
{
    currentPresetPath = preset.getFullPathName();
    steppedOnto = juce::File();
    presetNameButton.setButtonText (withoutPresetExtension (preset.getFileName()));
}

void KPresetManager::clearModifiedState()
{
    processor.clearModifiedMark();
    watchForEdits();
    repaint();
}

/** Shows what a state that didn't come through the browser says of its preset. */
void KPresetManager::followState()
{
    shownRevision = processor.getStateRevision();
    processor.modifiedMark = processor.getExtraStateValue (ExtraKeys::redDotState).toString().getIntValue() > 0 ? 1 : 0;
    refreshCurrentPresetName();
    watchForEdits();
    repaint();

    // A selection arms Ctrl+S, so a closed browser that has none doesn't get one.
    if (! isBrowserVisible() && getSelectedPreset() == juce::File())
        return;

    if (listModel.indexOfFile (currentPresetPath) < 0)
        navigateTo (currentPresetPath);

    selectPreset (currentPresetPath);
}

/** Nothing if the state names no preset, or one outside the root. */
std::optional<juce::File> KPresetManager::getRecordedPreset() const
{
    const auto state = processor.copyState();

    // An absent name reads as "-1", which a preset may well be called.
    if (! hasExtraValue (state, ExtraKeys::presetName))
        return std::nullopt;

    return findRecordedPreset (presetRoot, getExtraValue (state, ExtraKeys::presetName).toString());
}

void KPresetManager::refreshCurrentPresetName()
{
    const juce::String unsetName = "-1";
    showCurrentPreset (getRecordedPreset().value_or (childNamed (presetRoot, unsetName + presetExtension)));
}

void KPresetManager::reloadDefaultPresetForAax()
{
    if (! processor.isRunningAsAax() || ! processor.isUntouched())
        return;

    processor.presetLibrary.loadDefaultPreset (processor);
    followState();
}
