#pragma once

/** A failure as the user is told of it. */
struct Warning
{
    /** Opens a message box and returns at once. */
    void show() const;

    const char* title;
    const char* text;
};

namespace Warnings
{
inline constexpr Warning unreadablePreset { "Load Preset", "Couldn't read the preset file." };

inline constexpr Warning overwriteFailed { "Error whilst saving", "Couldn't overwrite the selected preset!" };
inline constexpr Warning invalidDestination { "Save Preset", "Destination folder is invalid." };
inline constexpr Warning emptyName { "Save Preset", "Please enter a name." };
inline constexpr Warning saveFailed { "Save Preset", "Couldn't write the preset file." };

inline constexpr Warning folderNameTaken { "Rename Folder", "A folder with that name already exists." };
inline constexpr Warning folderRenameFailed { "Rename Folder", "Could not rename folder." };
inline constexpr Warning presetNameTaken { "Rename Preset", "A file with that name already exists." };
inline constexpr Warning presetRenameFailed { "Rename Preset", "Could not rename preset." };

inline constexpr Warning presetDeleteFailed { "Delete Preset", "Could not delete preset." };
inline constexpr Warning folderDeleteFailed { "Delete Folder", "Could not delete folder, or not all of it." };
inline constexpr Warning newFolderFailed { "New Folder", "Could not create folder." };

inline constexpr Warning folderAlreadyThere { "Move Folder", "A folder with the same name already exists here." };
inline constexpr Warning folderCopyFailed { "Copy Folder", "Copy failed. Check permissions or disk." };
inline constexpr Warning folderMoveFailed { "Move Folder", "Move failed. Check permissions or disk." };
inline constexpr Warning presetCopyFailed { "Copy Preset", "Some files could not be copied." };
inline constexpr Warning presetMoveFailed { "Move Preset", "Some files could not be moved." };
inline constexpr Warning importFailed { "Import Preset", "Some files could not be copied." };
} // namespace Warnings
