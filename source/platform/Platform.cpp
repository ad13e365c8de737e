#include "platform/Platform.h"

#include <cstdio>
#include <filesystem>

namespace Platform
{
namespace
{
Sandbox* currentSandbox = nullptr;
}

Sandbox::Sandbox (juce::File rootFolder) : root (std::move (rootFolder)), outer (std::exchange (currentSandbox, this))
{
}

Sandbox::~Sandbox()
{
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

bool replaceFile (const juce::File& replacement, const juce::File& target)
{
#if JUCE_WINDOWS
    return replacement.replaceFileIn (target);
#else
    // JUCE falls back to deleting the target and copying, which could lose it.
    if (target.exists() && ! target.hasWriteAccess())
        return false;

    return std::rename (replacement.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0;
#endif
}

bool renameFile (const juce::File& source, const juce::File& target)
{
    if (target.exists() || target.isSymbolicLink())
        return false;

#if JUCE_WINDOWS
    return source.moveFileTo (target);
#else
    // JUCE falls back to a copy that it doesn't check, and then deletes the original.
    return std::rename (source.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0;
#endif
}

bool isHidden (const juce::File& file)
{
    return file.isHidden();
}

juce::File resolveLinks (const juce::File& file)
{
    std::error_code error;

#if JUCE_WINDOWS
    const auto resolved = std::filesystem::canonical (file.getFullPathName().toWideCharPointer(), error);
    return error ? file : juce::File (juce::String (resolved.c_str()));
#else
    const auto resolved = std::filesystem::canonical (file.getFullPathName().toRawUTF8(), error);
    return error ? file : juce::File (juce::String::fromUTF8 (resolved.c_str()));
#endif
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
    if (currentSandbox != nullptr)
        currentSandbox->opened.add (page.toString (true));
    else
        page.launchInDefaultBrowser();
}
} // namespace Platform
