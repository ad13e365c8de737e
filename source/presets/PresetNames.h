#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The rules for the names of presets and folders. Nothing here touches the disk.

/** What is left of a typed name once it is fit to be a file's, and one that the browser lists. May be empty. */
juce::String sanitizePresetName (const juce::String& typed);

/** The name of a preset without the preset extension, if it has that. Other dots are part of the name. */
juce::String withoutPresetExtension (const juce::String& name);

/** "Song" gives "Song(2)", and "Song (3)" gives "Song (4)". */
juce::String nextNumberedName (const juce::String& name);

/** Unlike File::getChildFile, this never takes a name such as "~mix" for a path of its own. */
juce::File childNamed (const juce::File& folder, const juce::String& name);

bool isSameOrInsideFolder (const juce::File& outer, const juce::File& other);

/** How the state names a preset: by its path below the preset root, without the extension. */
juce::String makeRecordedName (const juce::File& preset, const juce::File& root);

/** The folders and the name in a recorded name from any system. Nothing if it leads outside the preset root. */
std::optional<juce::StringArray> splitRecordedName (const juce::String& recorded);
