/*
 * Turns a theme and a level into the colours, fonts and outlines that the browser's widgets draw
 * with, and falls back on fixed colours and a default font where the theme is null. Nothing is
 * kept between calls, so widgets that ask while painting follow a new theme at their next repaint.
 * Only colourScrollBars() writes colours into components and has to be called again for each
 * theme.
 */
#include "presets/BrowserStyle.h"

namespace BrowserStyle
{
juce::Colour getColour (const PhosphorTheme* theme, float level)
{
    return theme != nullptr ? theme->getColourForLevel (level) : juce::Colours::white;
}

juce::Colour getTextColour (const PhosphorTheme* theme)
{
    return getColour (theme, Glow::bright);
}

juce::Colour getLineColour (const PhosphorTheme* theme)
{
    return theme != nullptr ? theme->getColourForLevel (Glow::normal) : juce::Colours::lightgrey;
}

juce::Font getFont (const PhosphorTheme* theme, float height)
{
    // The typeface is named: the default one is shared by every window of the process, whatever their themes.
    const auto options = theme != nullptr ? juce::FontOptions (theme->getTypeface()) : juce::FontOptions();
    // At least 1, as a component that hasn't been laid out has a height of 0, which is no valid
    // font height.
    return options.withHeight (std::max (height, 1.0f));
}

void paintPaneOutline (juce::Graphics& g, const juce::Component& pane, const PhosphorTheme* theme)
{
    constexpr auto pastRightEdge = 1.1f;
    constexpr juce::uint8 alpha = 0x80;

    g.setColour (getLineColour (theme).withAlpha (alpha));
    // A pane 200 wide gets a rectangle 220 wide, whose right side is clipped away.
    g.drawRect (0.0f, 0.0f, pastRightEdge * (float) pane.getWidth(), (float) pane.getHeight());
}

void colourScrollBars (juce::Viewport& viewport, const PhosphorTheme& theme)
{
    constexpr auto trackBrightening = 0.1f;
    constexpr juce::uint8 trackAlpha = 0x66;
    const auto track = theme.getBackgroundColour().brighter (trackBrightening).withAlpha (trackAlpha);

    // The bars get the colours themselves, since a component doesn't ask its parents for a colour
    // unless told to.
    for (auto* part : std::initializer_list<juce::Component*> { &viewport, &viewport.getVerticalScrollBar(),
                                                                &viewport.getHorizontalScrollBar() })
    {
        part->setColour (juce::ScrollBar::thumbColourId, getLineColour (&theme));
        part->setColour (juce::ScrollBar::trackColourId, track);
    }
}
} // namespace BrowserStyle
