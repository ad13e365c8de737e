#include "editor/controls/TooltipStrip.h"

void TooltipStrip::setText (const juce::String& text)
{
    currentText = text.isEmpty() ? defaultText : text;
    repaint();
}

void TooltipStrip::paint (juce::Graphics& g)
{
    constexpr auto indent = 8;
    auto area = getLocalBounds();

    g.setColour (glow (Glow::faint));
    g.fillRect (area.removeFromTop (1).toFloat());

    g.setColour (glow (Glow::dim));
    g.setFont (theme.getFont (10.0f));
    g.drawText (currentText, area.withTrimmedLeft (indent), juce::Justification::centredLeft, true);
}
