#pragma once

#include "editor/theme/PhosphorTheme.h"
#include "engine/SettingsFile.h"

/** The settings that belong to the user rather than to a project.

    The file is read once, on construction, and written at every change. A value that can't be
    written still holds for as long as the store lives. Values are clamped when set, not when read.
*/
class PreferencesStore
{
public:
    PreferencesStore();

    void setThemeType (PhosphorThemeType);
    void setIntensityOffset (float);
    void setSkyTau (float seconds);

    bool isGreenTheme() const;
    float getIntensityOffset() const;
    float getSkyTau() const;

private:
    void store (juce::StringRef key, const juce::var& value);
    float readNumber (juce::StringRef key, float whenAbsent) const;

    SettingsFile file;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreferencesStore)
};
