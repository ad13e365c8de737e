#include "editor/PreferencesStore.h"

#include "editor/controls/SkyTauSlider.h"
#include "engine/ProductFiles.h"

namespace
{
constexpr auto themeKey = "theme";
constexpr auto intensityOffsetKey = "intensityOffset";
constexpr auto skyTauKey = "skyTau";
constexpr auto saveDelayMs = 3000;
} // namespace

PreferencesStore::PreferencesStore() : file (getSettingsFile ("_Preferences"), saveDelayMs) {}

void PreferencesStore::setThemeType (PhosphorThemeType type)
{
    store (themeKey, (int) type);
}

void PreferencesStore::setIntensityOffset (float offset)
{
    store (intensityOffsetKey, (double) std::clamp (offset, -1.0f, 1.0f));
}

void PreferencesStore::setSkyTau (float seconds)
{
    store (skyTauKey, (double) std::clamp (seconds, SkyTauSlider::minSeconds, SkyTauSlider::maxSeconds));
}

bool PreferencesStore::isGreenTheme() const
{
    return file.getIntValue (themeKey) == (int) PhosphorThemeType::green;
}

float PreferencesStore::getIntensityOffset() const
{
    return readNumber (intensityOffsetKey, 0.0f);
}

float PreferencesStore::getSkyTau() const
{
    return readNumber (skyTauKey, SkyTauSlider::defaultSeconds);
}

void PreferencesStore::store (juce::StringRef key, const juce::var& value)
{
    file.setValue (key, value);

    // After a failure the file stays marked as unsaved, so the next change or its destructor tries again.
    file.saveIfNeeded();
}

float PreferencesStore::readNumber (juce::StringRef key, float whenAbsent) const
{
    constexpr double largestFloat = std::numeric_limits<float>::max();
    const auto value = file.getDoubleValue (key, whenAbsent);

    // JUCE takes "nan" and "inf" for numbers, and a NaN would pass every clamp on its way to the audio.
    return std::isfinite (value) ? (float) std::clamp (value, -largestFloat, largestFloat) : 0.0f;
}
