#pragma once

#include <juce_core/juce_core.h>

// What a drag inside the browser carries: one folder from the tree, or presets from the list.

juce::var makeFolderDragDescription (const juce::File& folder);
juce::var makeFilesDragDescription (const juce::Array<juce::File>& files);

/** These leave their result alone if the description is of another kind. */
[[nodiscard]] bool parseFolderDragDescription (const juce::var& description, juce::File& folder);
[[nodiscard]] bool parseFilesDragDescription (const juce::var& description, juce::Array<juce::File>& files);
