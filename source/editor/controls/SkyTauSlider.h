#pragma once

#include "editor/theme/ThemedComponent.h"
#include "engine/dsp/SkyReferenceLoudness.h"

/** A small vertical slider for the sky reference's smoothing time, in seconds. */
class SkyTauSlider final : public ThemedComponent
{
public:
    static constexpr float minSeconds = SkyReferenceLoudness::shortestSeconds;
    static constexpr float maxSeconds = SkyReferenceLoudness::longestSeconds;
    static constexpr float defaultSeconds = SkyReferenceLoudness::defaultSeconds;

    /** A double click returns to the initial value. */
    SkyTauSlider (PhosphorTheme&, float initialSeconds);

    /** Doesn't call onChange. */
    void setValue (float seconds);

    void themeChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;

    std::function<void (float)> onChange;

private:
    void applyColours();
    void paintTitle (juce::Graphics&) const;
    void paintScale (juce::Graphics&) const;
    void paintReadout (juce::Graphics&) const;

    juce::Slider slider { juce::Slider::LinearVertical, juce::Slider::NoTextBox };
    const float defaultValue;
};
