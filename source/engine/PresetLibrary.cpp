/*
 * Finds the preset files in a folder and starts a processor from the Default preset. If that
 * preset is missing, it is made from the processor's current state and written to disk, then
 * loaded back like any other.
 */
#include "engine/PresetLibrary.h"

#include "engine/PluginProcessor.h"
#include "engine/ProductFiles.h"
#include "engine/StateBlock.h"

PresetLibrary::PresetLibrary() : rootPath (getPresetRootFolder().getFullPathName()) {}

void PresetLibrary::loadDefaultPreset (PluginProcessor& processor) const
{
    // A file that can't be read is skipped. Should names differ only in case, each match is loaded
    // and the last one stands.
    for (const auto& file : ensureDefaultPreset (findPresetFiles (rootPath), processor))
        if (juce::MemoryBlock block; hasDefaultPresetName (file) && file.loadFileAsData (block))
            processor.restoreState (block.getData(), block.getSize());
}

juce::Array<juce::File> PresetLibrary::findPresetFiles (const juce::File& folder)
{
    auto files = folder.findChildFiles (juce::File::findFiles, false);
    files.removeIf ([] (const juce::File& file) { return ! file.getFileName().endsWithIgnoreCase (presetExtension); });
    return files;
}

juce::Array<juce::File> PresetLibrary::ensureDefaultPreset (juce::Array<juce::File> files,
                                                            PluginProcessor& processor) const
{
    constexpr auto storedWindowHeight = 530.0;

    if (std::ranges::any_of (files, hasDefaultPresetName))
        return files;

    auto state = processor.copyState();
    appendExtraValue (state, defaultPresetName, ExtraKeys::presetName);
    appendExtraValue (state, storedWindowHeight, ExtraKeys::windowHeight);
    // The name and window height go into the running processor too, so it has them even when the
    // file can't be written.
    processor.replaceState (state);

    const juce::File root (rootPath);
    const auto target = root.getChildFile (juce::String (defaultPresetName) + presetExtension);

    // The file joins the list only after a complete write, so the caller never tries to load one
    // that failed.
    if (root.createDirectory() && writePresetFile (target, makeStateBlock (state)))
        files.add (target);

    return files;
}
