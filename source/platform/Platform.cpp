/*
 * Answers questions about folders and carries out file moves and launches, with a switch for
 * tests. While a Sandbox is in force, the folders lie below its root, and documents and pages are
 * noted down instead of opened. File moves go through a single rename that reports failure as
 * false.
 */
#include "platform/Platform.h"

#include "platform/SystemPath.h"

namespace Platform
{
namespace
{
Sandbox* currentSandbox = nullptr;

// With an error code passed in, a failed rename is returned and not thrown.
bool moveInOneStep (const juce::File& source, const juce::File& target)
{
    std::error_code error;
    std::filesystem::rename (toPath (source), toPath (target), error);
    return ! error;
}
} // namespace

// Remembers the sandbox that was in force, so that they can be nested.
Sandbox::Sandbox (juce::File rootFolder) : root (std::move (rootFolder)), outer (std::exchange (currentSandbox, this))
{
}

Sandbox::~Sandbox()
{
    // Sandboxes have to end in the reverse order of their start, or this would bring back the
    // wrong one.
    currentSandbox = outer;
}

Sandbox* Sandbox::getCurrent() noexcept
{
    return currentSandbox;
}

juce::File getSharedDocumentsFolder()
{
    if (currentSandbox != nullptr)
        return currentSandbox->root.getChildFile ("Documents");

#if JUCE_WINDOWS
    return juce::File::getSpecialLocation (juce::File::commonDocumentsDirectory);
#else
    // The common folder here is /opt, which users can't write to.
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
#endif
}

juce::File getApplicationDataFolder()
{
    if (currentSandbox != nullptr)
        return currentSandbox->root.getChildFile ("ApplicationData");

    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}

// The write access test is needed because a rename may replace a read-only file where only the
// folder's permissions count.
bool replaceFile (const juce::File& replacement, const juce::File& target)
{
    // JUCE's own ways of doing this can fail after the target has gone.
    return (! target.exists() || target.hasWriteAccess()) && moveInOneStep (replacement, target);
}

// A rename would replace an existing target, hence the tests. A link that leads nowhere doesn't
// count as existing, so links are asked about separately.
bool renameFile (const juce::File& source, const juce::File& target)
{
    // JUCE falls back to a copy that it doesn't check, and then deletes the original.
    return ! target.exists() && ! target.isSymbolicLink() && moveInOneStep (source, target);
}

bool isHidden (const juce::File& file)
{
    return file.isHidden();
}

juce::File resolveLinks (const juce::File& file)
{
    std::error_code error;
    // Fails for a path that doesn't exist, and then the file is returned unchanged. The result
    // goes through UTF-8, so names outside ASCII survive the way back to JUCE.
    const auto resolved = std::filesystem::canonical (toPath (file), error).u8string();

    return error ? file : juce::File (juce::String::fromUTF8 (resolved.c_str()));
}

void openDocument (const juce::File& document)
{
    if (currentSandbox != nullptr)
        currentSandbox->opened.add (document.getFullPathName());
    else
        document.startAsProcess();
}

void openWebPage (const juce::URL& page)
{
    // The page's parameters are included in the noted address.
    if (currentSandbox != nullptr)
        currentSandbox->opened.add (page.toString (true));
    else
        page.launchInDefaultBrowser();
}
} // namespace Platform
