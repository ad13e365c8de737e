#pragma once

#include "editor/theme/ThemedComponent.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** A dial bound to one parameter, above its caption and its value. */
class PhosphorKnob : public ThemedComponent
{
public:
    using IconPainter = std::function<void (juce::Graphics&, juce::Rectangle<float>, const PhosphorTheme&)>;

    /** A knob with this unit shows a signed value with one decimal. Any other shows a whole number. */
    static constexpr auto decibelUnit = " dB";

    PhosphorKnob (PhosphorTheme&, juce::AudioProcessorValueTreeState&, const juce::String& parameterId,
                  juce::String caption, juce::String unit, juce::String helpText, IconPainter icon = {});
    ~PhosphorKnob() override;

    juce::String getValueText() const;
    virtual float getValueTextLevel() const { return Glow::normal; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;

protected:
    static constexpr float startAngle = juce::degreesToRadians (210.0f);
    static constexpr float endAngle = startAngle + juce::degreesToRadians (300.0f);

    juce::Rectangle<int> getDialBounds() const { return slider.getBounds(); }

private:
    int getTextBandHeight() const;
    void paintCaption (juce::Graphics&, juce::Rectangle<int> row) const;

    juce::Slider slider { juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox };
    juce::AudioProcessorValueTreeState::SliderAttachment attachment;
    const juce::String caption, unit, helpText;
    const IconPainter icon;
};
