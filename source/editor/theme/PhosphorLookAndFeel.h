#pragma once

#include "editor/theme/PhosphorTheme.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The look of the whole window: JUCE's stock widgets in the theme's colours, and its own sliders and dials. */
class PhosphorLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    explicit PhosphorLookAndFeel (const PhosphorTheme&);

    /** Takes the theme's colours and typeface as they are now. Repaints nothing. */
    void applyTheme();

    /** The radius of the arc that a dial of this size is drawn with. */
    static float getArcRadius (juce::Rectangle<float> dial);

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    /** A horizontal slider is bipolar: its value grows from the middle towards either end. */
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float thumb, float minThumb,
                           float maxThumb, juce::Slider::SliderStyle, juce::Slider&) override;

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float position, float startAngle,
                           float endAngle, juce::Slider&) override;

private:
    void drawBipolarTrack (juce::Graphics&, juce::Rectangle<float> area, float thumb) const;
    void drawThumb (juce::Graphics&, juce::Rectangle<float> area, float thumb) const;

    const PhosphorTheme& theme;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PhosphorLookAndFeel)
};
