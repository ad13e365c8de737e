#include "platform/Platform.h"

#if JUCE_LINUX || JUCE_BSD

#include "platform/SystemPath.h"

#include <cerrno>
#include <cstdio>

namespace
{
namespace fs = std::filesystem;

juce::File getDataHome()
{
    if (const auto* sandbox = Platform::Sandbox::getCurrent())
        return sandbox->root;

    const auto chosen = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_HOME", {});

    return chosen.startsWithChar ('/')
               ? juce::File (chosen)
               : juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".local/share");
}

bool createTrash (const fs::path& trash)
{
    std::error_code error;

    if (fs::create_directories (trash, error))
        fs::permissions (trash, fs::perms::owner_all, error);

    for (const auto* part : { "files", "info" })
        fs::create_directory (trash / part, error);

    return fs::is_directory (trash / "files", error) && fs::is_directory (trash / "info", error);
}

/** What lets a file manager put the file back. */
std::string describeOrigin (const juce::File& file)
{
    const auto path = juce::URL::addEscapeChars (file.getFullPathName(), true, false).replace ("%2F", "/");
    const auto date = juce::Time::getCurrentTime().formatted ("%Y-%m-%dT%H:%M:%S");

    return ("[Trash Info]\nPath=" + path + "\nDeletionDate=" + date + "\n").toStdString();
}

struct Slot
{
    fs::path content, info;
};

/** Creating the info file exclusively is how the programs that share a trash reserve a name in it. */
std::optional<Slot> reserveSlot (const fs::path& trash, const juce::File& file)
{
    // Short enough for a number and the info file's extension to fit, at four bytes to a character.
    constexpr auto maxNameLength = 56;
    const auto name = file.getFileName().substring (0, maxNameLength).toStdString();

    for (int number = 1;; ++number)
    {
        const auto numbered = number == 1 ? name : name + "." + std::to_string (number);
        const Slot slot { trash / "files" / numbered, trash / "info" / (numbered + ".trashinfo") };
        std::error_code error;

        if (fs::exists (fs::symlink_status (slot.content, error)))
            continue;

        auto* info = std::fopen (slot.info.c_str(), "wx");

        if (info == nullptr && errno == EEXIST)
            continue;

        if (info == nullptr)
            return std::nullopt;

        const auto written = std::fputs (describeOrigin (file).c_str(), info) >= 0;

        if (std::fclose (info) == 0 && written)
            return slot;

        fs::remove (slot.info, error);
        return std::nullopt;
    }
}

bool moveInto (const Slot& slot, const fs::path& original)
{
    std::error_code error;
    fs::rename (original, slot.content, error);

    if (error == std::errc::cross_device_link)
    {
        fs::copy (original, slot.content, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);

        if (! error)
        {
            // The copy stays whatever happens now: it may be all that is left of some files.
            fs::remove_all (original, error);
            return ! error;
        }
    }

    if (! error)
        return true;

    fs::remove_all (slot.content, error);
    fs::remove (slot.info, error);
    return false;
}
} // namespace

bool Platform::moveToRecycleBin (const juce::File& file)
{
    const auto trash = toPath (getDataHome()) / "Trash";

    if (! createTrash (trash))
        return false;

    const auto slot = reserveSlot (trash, file);
    return slot.has_value() && moveInto (*slot, toPath (file));
}

#else

bool Platform::moveToRecycleBin (const juce::File& file)
{
    // The system's bin lies outside any sandbox.
    return Sandbox::getCurrent() == nullptr && file.moveToTrash();
}

#endif
