#pragma once

#include <filesystem>
#include <juce_core/juce_core.h>

/** A file as the standard library takes it, whatever the system's own encoding. */
inline std::filesystem::path toPath (const juce::File& file)
{
    const auto utf8 = file.getFullPathName().toStdString();
    return std::u8string (utf8.begin(), utf8.end());
}
