#pragma once

#include "editor/theme/ThemedComponent.h"

/** The help line at the bottom of the window, which has no floating tooltips. */
class TooltipStrip final : public ThemedComponent
{
public:
    using ThemedComponent::ThemedComponent;

    /** An empty text brings the product line back. */
    void setText (const juce::String&);
    const juce::String& getText() const noexcept { return currentText; }

    void paint (juce::Graphics&) override;

private:
    const juce::String defaultText { u8"Q38 Lumaro — master-bus stabilization limiter" };
    juce::String currentText { defaultText };
};
