#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The browser's work on the disk. Nothing here replaces a file, and names clash whatever their case, so that a
// library made on one system can be taken to any other.

/** The path of the tree's "Favorites" entry. It is never created, read or written for that entry. */
juce::File getFavouritesFolder();

bool isPresetFile (const juce::File&);
bool isDefaultPresetFile (const juce::File&);

/** A folder's presets as the list shows them: the Default preset, then the others by name. */
juce::Array<juce::File> listPresets (const juce::File& folder);

/** A folder's sub-folders as the tree shows them: none that is hidden or leads back up, in natural order. */
juce::Array<juce::File> listSubFolders (const juce::File& folder);

bool holdsAnything (const juce::File& folder);

/** The file that a recorded name stands for, there or not. Nothing if the name leads outside the root. */
std::optional<juce::File> findRecordedPreset (const juce::File& root, const juce::String& recorded);

/** Where a preset of this name can be saved without replacing another. */
juce::File chooseNewPresetFile (const juce::File& folder, const juce::String& name);

/** Makes "New Folder", or the first free numbered one, and the parent too if that has gone. */
std::optional<juce::File> createNumberedFolder (const juce::File& parent);

enum class Transfer
{
    move,
    copy
};

enum class TransferResult
{
    done,
    nameTaken,
    failed
};

/** Moves, renames or copies a file or a folder. */
[[nodiscard]] TransferResult transferTo (const juce::File& source, const juce::File& target, Transfer);

/** Takes as many of the files into the folder as it can, and tells whether that was all of them. */
[[nodiscard]] bool transferInto (const juce::Array<juce::File>& files, const juce::File& folder, Transfer);

/** Sends a file or folder to the recycle bin or, if that refuses, removes it. */
[[nodiscard]] bool discard (const juce::File&);
