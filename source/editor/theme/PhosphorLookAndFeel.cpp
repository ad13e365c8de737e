/*
 * Hands the theme's colours and typeface to JUCE's stock widgets, and paints horizontal sliders
 * and rotary dials itself. Stock widgets show what the last applyTheme call stored, so it has to
 * be called again after a theme change, while the custom drawing asks the theme on each paint.
 * Shapes go down back to front, with the bright thumb or pointer last. The theme is held by
 * reference and must outlive this object.
 */
#include "editor/theme/PhosphorLookAndFeel.h"

#include "editor/theme/PhosphorDrawing.h"

PhosphorLookAndFeel::PhosphorLookAndFeel (const PhosphorTheme& themeToUse) : theme (themeToUse)
{
    applyTheme();
}

void PhosphorLookAndFeel::applyTheme()
{
    const auto background = theme.getBackgroundColour();
    const auto text = theme.getColourForLevel (Glow::normal);

    setColour (juce::ResizableWindow::backgroundColourId, background);
    setColour (juce::DocumentWindow::textColourId, text);
    setColour (juce::Label::textColourId, text);
    setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::TextButton::buttonColourId, background);
    setColour (juce::TextButton::textColourOffId, text);
    setColour (juce::TextButton::textColourOnId, theme.getColourForLevel (Glow::bright));
    setColour (juce::Slider::textBoxTextColourId, text);
    setColour (juce::Slider::textBoxBackgroundColourId, background);
    setColour (juce::Slider::textBoxOutlineColourId, theme.getColourForLevel (Glow::dim));

    setDefaultSansSerifTypeface (theme.getTypeface());
}

juce::Font PhosphorLookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    return theme.getFont (12.0f);
}

void PhosphorLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float thumb,
                                            float minThumb, float maxThumb, juce::Slider::SliderStyle style,
                                            juce::Slider& slider)
{
    // Other styles fall back to JUCE's drawing, which relies on the colours stored by applyTheme.
    if (style != juce::Slider::LinearHorizontal)
    {
        LookAndFeel_V4::drawLinearSlider (g, x, y, width, height, thumb, minThumb, maxThumb, style, slider);
        return;
    }

    const auto area = juce::Rectangle (x, y, width, height).toFloat();
    drawBipolarTrack (g, area, thumb);
    drawThumb (g, area, thumb);
}

// The thumb is an x coordinate in the area's own space, not a proportion. In an area from 0 to
// 100, a thumb at 70 lights 50 to 70.
void PhosphorLookAndFeel::drawBipolarTrack (juce::Graphics& g, juce::Rectangle<float> area, float thumb) const
{
    constexpr auto tickReach = 2.5f;
    const auto centre = area.getCentre();

    g.setColour (theme.getColourForLevel (Glow::dim));
    g.drawLine (area.getX(), centre.y, area.getRight(), centre.y);

    // This close to the middle, the lit line would be a mere stub, so none is drawn.
    if (std::abs (thumb - centre.x) > 0.5f)
    {
        g.setColour (theme.getColourForLevel (Glow::normal));
        g.drawLine (centre.x, centre.y, thumb, centre.y, 1.5f);
    }

    g.setColour (theme.getColourForLevel (Glow::soft));
    g.drawLine (centre.x, centre.y - tickReach, centre.x, centre.y + tickReach);
}

void PhosphorLookAndFeel::drawThumb (juce::Graphics& g, juce::Rectangle<float> area, float thumb) const
{
    constexpr auto needleWidth = 1.5f, blockWidth = 5.0f, maxBlockHeight = 8.0f;
    // Leaves one unit free above and below, and stops at zero for an area less than 2 high.
    const auto needleHeight = std::max (0.0f, area.getHeight() - 2.0f);
    const juce::Point centre (thumb, area.getCentreY());

    g.setColour (theme.getColourForLevel (Glow::bright));
    g.fillRect (juce::Rectangle (needleWidth, needleHeight).withCentre (centre));
    // The block never outgrows the needle: a height of 20 gives 18 and 8, a height of 6 gives 4
    // for both.
    g.fillRect (juce::Rectangle (blockWidth, std::min (needleHeight, maxBlockHeight)).withCentre (centre));
}

float PhosphorLookAndFeel::getArcRadius (juce::Rectangle<float> dial)
{
    // Leaves room for the outer half of the arc's stroke. A dial of 60 by 80 gets a radius of 60 /
    // 2 - 4 = 26.
    constexpr auto margin = 4.0f;
    return std::min (dial.getWidth(), dial.getHeight()) / 2.0f - margin;
}

void PhosphorLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                            float startAngle, float endAngle, juce::Slider&)
{
    constexpr auto lineThickness = 2.0f, arcThickness = 3.0f, dotPerSide = 0.06f, maxDotRadius = 4.0f;

    const auto dial = juce::Rectangle (x, y, width, height).toFloat();
    const auto centre = dial.getCentre();
    const auto radius = getArcRadius (dial);
    const auto angle = juce::jmap (position, startAngle, endAngle);

    g.setColour (theme.getColourForLevel (Glow::faint));
    g.drawEllipse (circleBounds (centre, radius), lineThickness);

    g.setColour (theme.getColourForLevel (Glow::dim));
    strokeArc (g, centre, radius, startAngle, endAngle, arcThickness);

    g.setColour (theme.getColourForLevel (Glow::normal));
    strokeArc (g, centre, radius, startAngle, angle, arcThickness);

    g.setColour (theme.getColourForLevel (Glow::bright));
    g.drawLine ({ centre, centre.getPointOnCircumference (radius, angle) }, lineThickness);
    // The hub grows with the dial, to a radius of 3 at a side of 50, and stops at 4 from about 67.
    g.fillEllipse (circleBounds (centre, std::min ((float) std::min (width, height) * dotPerSide, maxDotRadius)));
}
