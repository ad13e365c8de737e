#pragma once

#include <juce_core/juce_core.h>

/** The product's folder among the shared documents, which holds the presets and the user guides. */
juce::File getProductFolder();

juce::File getPresetRootFolder();

bool hasDefaultPresetName (const juce::File&);

/** One of the user's settings files, named for the product and a suffix such as "_Preferences". */
juce::File getSettingsFile (const juce::String& suffix);

/** Replaces the target only once the whole block is on the disk. On failure the target is as it was. */
[[nodiscard]] bool replaceContent (const juce::File& target, const juce::MemoryBlock& block);

/** As replaceContent, but an empty block is no preset and is refused. */
[[nodiscard]] bool writePresetFile (const juce::File& target, const juce::MemoryBlock& block);
