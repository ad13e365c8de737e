/*
 * Draws a filled triangle that points down when open and right when closed, built around the
 * origin in small units and then scaled to the button.
 */
#include "presets/tree/LookAndFeel_KTree.h"

#include "presets/BrowserStyle.h"

void LookAndFeel_KTree::drawTreeviewPlusMinusBox (juce::Graphics& g, const juce::Rectangle<float>& area, juce::Colour,
                                                  bool isOpen, bool isMouseOver)
{
    constexpr juce::uint8 idleAlpha = 230;

    juce::Path triangle;

    if (isOpen)
        triangle.addTriangle ({ -1.0f, -0.5f }, { 0.0f, 0.6f }, { 1.0f, -0.5f });
    else
        triangle.addTriangle ({ -0.4f, -1.0f }, { 0.6f, 0.0f }, { -0.4f, 1.0f });

    // The shorter side sets the scale: in an area of 20 by 16 it is 5.6, so the open triangle is
    // 11.2 wide.
    const auto size = 0.35f * std::min (area.getWidth(), area.getHeight());
    const auto colour = BrowserStyle::getTextColour (theme);

    g.setColour (isMouseOver ? colour : colour.withAlpha (idleAlpha));
    g.fillPath (triangle, juce::AffineTransform::scale (size).translated (area.getCentre()));
}
