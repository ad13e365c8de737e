#pragma once

#include "editor/theme/PhosphorTheme.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The trim knob: bipolar, with zero straight up, in a palette of its own that ignores the brightness. */
class TrimKnobLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    explicit TrimKnobLookAndFeel (const PhosphorTheme& themeToUse) : theme (themeToUse) {}

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float position, float startAngle,
                           float endAngle, juce::Slider&) override;

private:
    const PhosphorTheme& theme;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrimKnobLookAndFeel)
};
