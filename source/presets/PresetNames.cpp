#include "presets/PresetNames.h"

#include "engine/Identifiers.h"

namespace
{
bool isAbsoluteOnAnySystem (const juce::String& path)
{
    return path.startsWithChar ('/') || path.substring (1).startsWith (":/");
}
} // namespace

juce::String sanitizePresetName (const juce::String& typed)
{
    return juce::File::createLegalFileName (typed.trim()).trimCharactersAtEnd (". ").trimCharactersAtStart (".");
}

juce::String withoutPresetExtension (const juce::String& name)
{
    return name.endsWithIgnoreCase (presetExtension) ? name.upToLastOccurrenceOf (".", false, false) : name;
}

juce::String nextNumberedName (const juce::String& name)
{
    constexpr auto maxDigits = 18;

    const auto bracket = name.lastIndexOfChar ('(');
    const auto digits = name.substring (bracket + 1).dropLastCharacters (1);

    if (bracket > 0 && name.endsWithChar (')') && digits.containsOnly ("0123456789") && digits.length() <= maxDigits)
        return name.substring (0, bracket + 1) + juce::String (digits.getLargeIntValue() + 1) + ")";

    return name + "(2)";
}

juce::File childNamed (const juce::File& folder, const juce::String& name)
{
    return juce::File::addTrailingSeparator (folder.getFullPathName()) + name;
}

bool isSameOrInsideFolder (const juce::File& outer, const juce::File& other)
{
    return juce::File::addTrailingSeparator (other.getFullPathName())
        .startsWithIgnoreCase (juce::File::addTrailingSeparator (outer.getFullPathName()));
}

juce::String makeRecordedName (const juce::File& preset, const juce::File& root)
{
    return withoutPresetExtension (preset.getRelativePathFrom (root));
}

std::optional<juce::StringArray> splitRecordedName (const juce::String& recorded)
{
    // No real path is longer, and following a made-up one of any length could take minutes.
    constexpr auto maxLength = 4096;
    const auto path = recorded.replaceCharacter ('\\', '/');

    if (path.length() > maxLength || isAbsoluteOnAnySystem (path))
        return std::nullopt;

    juce::StringArray names;

    for (const auto& name : juce::StringArray::fromTokens (path, "/", {}))
    {
        if (name == ".." && names.isEmpty())
            return std::nullopt;

        if (name == "..")
            names.remove (names.size() - 1);
        else if (name.isNotEmpty() && name != ".")
            names.add (name);
    }

    return names;
}
