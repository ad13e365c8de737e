/*
 * Paints a toggle button in the colours of the theme and turns it off again shortly after a click.
 * drawToggleButton() gets three colours from choosePalette(), fills and outlines the body, and
 * hands the content colour on to the caption or the icon. Apart from the painting, track() makes
 * the object a listener of one button: a click that leaves it on starts the timer, whose callback
 * clears the state. The theme is read at each paint and may be null.
 */
#include "presets/ButtonLAF.h"

#include "editor/theme/PhosphorDrawing.h"
#include "presets/BrowserStyle.h"

namespace LAFs
{
namespace
{
void drawCross (juce::Graphics& g, juce::Rectangle<float> area, float thickness)
{
    // The inset goes by the width on all four sides: an area of 20 by 20 loses 6 at each and
    // leaves a box of 8 by 8.
    const auto box = area.reduced (0.3f * area.getWidth());
    g.drawLine ({ box.getTopLeft(), box.getBottomRight() }, thickness);
    g.drawLine ({ box.getBottomLeft(), box.getTopRight() }, thickness);
}

void drawThreeBars (juce::Graphics& g, juce::Rectangle<float> area, float thickness)
{
    const auto halfLength = 0.25f * area.getWidth(), spacing = 0.18f * area.getHeight();

    for (const auto y : { area.getCentreY() - spacing, area.getCentreY(), area.getCentreY() + spacing })
        g.drawLine (area.getCentreX() - halfLength, y, area.getCentreX() + halfLength, y, thickness);
}

/** Points left for a direction of -1 and right for 1. */
void drawChevron (juce::Graphics& g, juce::Rectangle<float> area, float thickness, float direction)
{
    const auto centre = area.getCentre();
    // For an area of 20 by 20 the size is 6 and the tip lies 3 from the centre, so the chevron is
    // 6 wide and 12 high. A negative direction swaps the sides of the tip and the ends.
    const auto size = 0.3f * std::min (area.getWidth(), area.getHeight());
    const auto tip = direction * size / 2.0f;

    juce::Path chevron;
    chevron.startNewSubPath (centre.translated (-tip, -size));
    chevron.lineTo (centre.translated (tip, 0.0f));
    chevron.lineTo (centre.translated (-tip, size));
    g.strokePath (chevron, { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}
} // namespace

ButtonLAF::~ButtonLAF()
{
    // Otherwise a button that lives longer would keep a pointer to a listener that is gone.
    track (nullptr);
}

// Moves the listener from the former button to the new one; null only lets go. The SafePointer
// turns null when its button is deleted, so a button that went first isn't touched.
void ButtonLAF::track (juce::Button* button)
{
    if (trackedButton != nullptr)
        trackedButton->removeListener (this);

    trackedButton = button;

    if (button != nullptr)
        button->addListener (this);
}

void ButtonLAF::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool shouldDrawButtonAsHighlighted,
                                  bool shouldDrawButtonAsDown)
{
    constexpr auto disabledOpacity = 0.4f;

    const auto body = button.getLocalBounds().toFloat().reduced (1.0f);
    const auto cornerSize = 0.12f * layoutHeight;
    const auto isOn = momentary ? button.isMouseButtonDown() : button.getToggleState();
    const auto palette = choosePalette (isOn != shouldDrawButtonAsDown, shouldDrawButtonAsHighlighted,
                                        button.isEnabled() ? 1.0f : disabledOpacity);

    g.setColour (palette.fill);
    g.fillRoundedRectangle (body, cornerSize);
    g.setColour (palette.outline);
    g.drawRoundedRectangle (body, cornerSize, 1.0f);

    if (mode == text)
        drawCaption (g, body, palette.content, button.getButtonText());
    else
        drawIcon (g, body, palette.content, mode);
}

ButtonLAF::Palette ButtonLAF::choosePalette (bool lit, bool highlighted, float opacity) const
{
    constexpr auto litFill = 0.85f, highlightedFill = 0.3f;

    // The two alphas multiply: the lit fill of a disabled button has 0.85 * 0.4 = 0.34.
    const auto glow = [&] (float level, float alpha = 1.0f)
    { return BrowserStyle::getColour (theme, level).withAlpha (alpha * opacity); };

    const auto background = theme != nullptr ? theme->getBackgroundColour() : juce::Colours::black;

    // Being lit takes precedence over being highlighted. The content takes the background's colour
    // here, to stand out from the bright fill.
    if (lit)
        return { glow (Glow::bright, litFill), glow (Glow::bright), background.withAlpha (opacity) };

    if (highlighted)
        return { glow (Glow::bright, highlightedFill), glow (Glow::normal), glow (Glow::bright) };

    return { juce::Colours::transparentBlack, glow (Glow::faint), glow (Glow::bright) };
}

void ButtonLAF::drawCaption (juce::Graphics& g, juce::Rectangle<float> body, juce::Colour colour,
                             const juce::String& caption) const
{
    constexpr auto minFontHeight = 10.0f;

    g.setColour (colour);
    // A layout height of 30 gives a font height of 16.5; one of 16 would give 8.8 and is raised to
    // 10.
    g.setFont (BrowserStyle::getFont (theme, std::max (0.55f * layoutHeight, minFontHeight)));
    g.drawFittedText (caption, body.toNearestInt().reduced (2), juce::Justification::centred, 1);
}

void ButtonLAF::drawIcon (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour, int iconMode)
{
    // A tenth of the shorter side, but at least 1: 24 by 20 gives 2, and 8 by 8 gives 1.
    const auto thickness = std::max (0.1f * std::min (area.getWidth(), area.getHeight()), 1.0f);
    g.setColour (colour);

    switch (iconMode)
    {
        case cross: return drawCross (g, area, thickness);
        case threeBars: return drawThreeBars (g, area, thickness);
        case leftChevron: return drawChevron (g, area, thickness, -1.0f);
        case rightChevron: return drawChevron (g, area, thickness, 1.0f);
        default: return g.fillEllipse (circleBounds (area.getCentre(), thickness));
    }
}

void ButtonLAF::buttonClicked (juce::Button* button)
{
    // The button has changed its state before its listeners hear of the click, so this is the new
    // state.
    if (button->getToggleState())
        startTimer (releaseDelayMs);
}

void ButtonLAF::timerCallback()
{
    // A JUCE timer repeats until it is stopped, and one release is enough.
    stopTimer();

    if (trackedButton != nullptr)
        trackedButton->setToggleState (false, juce::dontSendNotification);
}
} // namespace LAFs
