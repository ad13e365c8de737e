#pragma once

#include <juce_core/juce_core.h>

class PluginProcessor;

/** The preset folder on disk, as far as the processor needs it: the Default preset that every instance starts from. */
class PresetLibrary
{
public:
    PresetLibrary();

    /** Creates the Default preset from the processor's state if there is none, and loads it. Failures are silent. */
    void loadDefaultPreset (PluginProcessor&) const;

    /** The preset files directly in a folder, whatever the case of their extension, in no particular order. */
    static juce::Array<juce::File> findPresetFiles (const juce::File& folder);

    const juce::String rootPath;

private:
    juce::Array<juce::File> ensureDefaultPreset (juce::Array<juce::File> files, PluginProcessor&) const;
};
