#pragma once

#include "editor/controls/PhosphorKnob.h"

/** The Gain knob, whose value lights up while the limiter is working hard. */
class GainKnob final : public PhosphorKnob
{
public:
    GainKnob (PhosphorTheme&, juce::AudioProcessorValueTreeState&, juce::String caption, juce::String unit,
              juce::String helpText);

    void setHighlighted (bool);
    float getValueTextLevel() const override { return highlighted ? Glow::hot : Glow::normal; }

private:
    bool highlighted = false;
};
