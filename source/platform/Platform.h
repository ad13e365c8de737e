#pragma once

#include <juce_core/juce_core.h>

/** The only code that knows which system it runs on. */
namespace Platform
{
/** Where presets and user guides live: the machine's shared documents folder on Windows, the user's own elsewhere. */
juce::File getSharedDocumentsFolder();

/** Where the user's preferences and favourites live. */
juce::File getApplicationDataFolder();

/** Puts a file in the place of another of the same folder in one step, or leaves both as they are. */
[[nodiscard]] bool replaceFile (const juce::File& replacement, const juce::File& target);

/** Gives a file or folder a path that isn't in use. Fails, with nothing changed, where that would take a copy. */
[[nodiscard]] bool renameFile (const juce::File& source, const juce::File& target);

/** Whether the desktop keeps a file or folder out of sight. */
bool isHidden (const juce::File&);

/** Where a path really leads, with every link on the way followed. The path itself if it leads nowhere. */
juce::File resolveLinks (const juce::File&);

/** Puts a file or folder where the user can get it back: the recycle bin, or the freedesktop trash. */
[[nodiscard]] bool moveToRecycleBin (const juce::File&);

/** Hands a file or folder to the application that the desktop has for it. */
void openDocument (const juce::File&);

/** Opens a page in the default browser. */
void openWebPage (const juce::URL&);

/** While one of these lives, the layer keeps to folders below `root` and launches nothing. For tests. */
class Sandbox
{
public:
    explicit Sandbox (juce::File rootFolder);
    ~Sandbox();

    /** The sandbox in force, if any. */
    static Sandbox* getCurrent() noexcept;

    const juce::File root;

    /** The paths and addresses that would have been opened, oldest first. */
    juce::StringArray opened;

private:
    Sandbox* const outer;

    JUCE_DECLARE_NON_COPYABLE (Sandbox)
};
} // namespace Platform
