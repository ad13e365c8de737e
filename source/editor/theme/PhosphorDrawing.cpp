/*
 * Shared drawing helpers for the editor: arcs, dashed lines, spaced-out text, two-way switches and
 * two icons. They keep no state and take what they need as arguments, colours coming from the
 * theme. Most set their own colour, but drawDashedLine and drawTrackedText use the one already set
 * on the graphics context, and drawTrackedText its font too.
 */
#include "editor/theme/PhosphorDrawing.h"

namespace
{
constexpr float controlCornerSize = 3.0f;

juce::String characterAt (const juce::String& text, int index)
{
    return juce::String::charToString (text[index]);
}

void drawSwitchHalf (juce::Graphics& g, const PhosphorTheme& theme, juce::Rectangle<int> half, const juce::String& text,
                     bool lit)
{
    if (lit)
    {
        g.setColour (theme.getColourForLevel (Glow::bright));
        // Drawn 1 pixel smaller all round, so the fill stays within the frame around the switch.
        g.fillRoundedRectangle (half.toFloat().reduced (1.0f), controlCornerSize);
    }

    g.setColour (lit ? theme.getBackgroundColour() : theme.getColourForLevel (Glow::dim));
    g.setFont (theme.getFont (10.0f));
    g.drawText (text, half, juce::Justification::centred, false);
}

/** The icons are drawn on a grid of 16 by 11. */
juce::AffineTransform iconGridTo (juce::Rectangle<float> box)
{
    // Scaling has to come before the move, or the box's position would be scaled too.
    return juce::AffineTransform::scale (box.getWidth() / 16.0f, box.getHeight() / 11.0f)
        .translated (box.getPosition());
}
} // namespace

void strokeArc (juce::Graphics& g, juce::Point<float> centre, float radius, float fromAngle, float toAngle,
                float thickness)
{
    juce::Path arc;
    arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, fromAngle, toAngle, true);
    g.strokePath (arc, { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

juce::Rectangle<float> circleBounds (juce::Point<float> centre, float radius)
{
    return juce::Rectangle (2.0f * radius, 2.0f * radius).withCentre (centre);
}

void drawDashedLine (juce::Graphics& g, juce::Line<float> line, DashPattern pattern)
{
    // Rectangles, because the meters draw these on every tick and a dashed path costs several times as much.
    const auto start = line.getStart();
    const auto length = line.getLength();

    // The pattern's two lengths must add up to more than 0, or this would never end.
    for (auto along = 0.0f; along < length; along += pattern.drawn + pattern.skipped)
    {
        // Cuts the last dash at the end of the line. With 4 drawn and 3 skipped, a line of 192 has
        // its last dash at 189, only 3 long.
        const auto dash = std::min (pattern.drawn, length - along);

        // Dashes run right from the start of a horizontal line and straight down for others, so
        // lines must be given in that direction. The half pixel centres the stroke on the line.
        if (line.isHorizontal())
            g.fillRect (start.x + along, start.y - 0.5f, dash, 1.0f);
        else
            g.fillRect (start.x - 0.5f, start.y + along, 1.0f, dash);
    }
}

float getTrackedTextWidth (const juce::Font& font, const juce::String& text, float spacing)
{
    // Spacing goes between characters only, so three characters have two gaps. Empty text gives 0
    // and not a negative width.
    auto width = spacing * (float) std::max (0, text.length() - 1);

    for (int i = 0; i < text.length(); ++i)
        width += juce::GlyphArrangement::getStringWidth (font, characterAt (text, i));

    return width;
}

void drawTrackedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, float spacing,
                      juce::Justification horizontal)
{
    const auto font = g.getCurrentFont();
    const auto row = area.toFloat();
    // The text is aligned as one block, then drawn character by character. Both steps measure
    // single characters, so the total matches the steps of x.
    auto x = horizontal.appliedToRectangle (row.withWidth (getTrackedTextWidth (font, text, spacing)), row).getX();

    for (int i = 0; i < text.length(); ++i)
    {
        const auto character = characterAt (text, i);
        const auto width = juce::GlyphArrangement::getStringWidth (font, character);
        g.drawText (character, row.withX (x).withWidth (width), juce::Justification::centred, false);
        x += width + spacing;
    }
}

void drawControlFrame (juce::Graphics& g, const PhosphorTheme& theme, juce::Rectangle<int> area)
{
    g.setColour (theme.getColourForLevel (Glow::faint));
    // Moved in by half a pixel so that the 1-pixel stroke lies inside the area.
    g.drawRoundedRectangle (area.toFloat().reduced (0.5f), controlCornerSize, 1.0f);
}

void drawTwoWaySwitch (juce::Graphics& g, const PhosphorTheme& theme, juce::Rectangle<int> area,
                       const juce::String& leftText, const juce::String& rightText, bool rightIsLit)
{
    drawControlFrame (g, theme, area);
    // The halves meet at getCentreX(), the same limit that isInRightHalf uses, so a click picks
    // the half it lands on.
    drawSwitchHalf (g, theme, area.withRight (area.getCentreX()), leftText, ! rightIsLit);
    drawSwitchHalf (g, theme, area.withLeft (area.getCentreX()), rightText, rightIsLit);
}

bool isInRightHalf (juce::Rectangle<int> switchArea, juce::Point<int> point)
{
    // Looks at x alone, so the caller must first check that the point is on the switch.
    return point.x >= switchArea.getCentreX();
}

float getPulse (double nowMs, double cyclesPerSecond, float depth)
{
    // Worked out in double, as a float would lose the milliseconds once the counter grows large.
    const auto angle = juce::MathConstants<double>::twoPi * cyclesPerSecond * nowMs / 1000.0;
    // Runs from 1 - 2 * depth up to 1. At 2 cycles a second and a depth of 0.3, it is 1 at 125 ms
    // and 0.4 at 375 ms.
    return std::min (1.0f, 1.0f - depth + depth * (float) std::sin (angle));
}

void paintComposureIcon (juce::Graphics& g, juce::Rectangle<float> box, const PhosphorTheme& theme)
{
    // A symmetrical shape hanging from the top edge, deepest at 10 of the grid's 11 units.
    juce::Path dip;
    dip.startNewSubPath (0.0f, 0.0f);
    dip.lineTo (0.0f, 4.0f);
    dip.quadraticTo (2.0f, 4.0f, 3.0f, 6.0f);
    dip.quadraticTo (5.0f, 10.0f, 8.0f, 10.0f);
    dip.quadraticTo (11.0f, 10.0f, 13.0f, 6.0f);
    dip.quadraticTo (14.0f, 4.0f, 16.0f, 4.0f);
    dip.lineTo (16.0f, 0.0f);
    dip.closeSubPath();

    g.setColour (juce::Colour (theme.isGreen() ? 0xff2a9a2a : 0xffa87618));
    g.fillPath (dip, iconGridTo (box));
}

void paintGripIcon (juce::Graphics& g, juce::Rectangle<float> box, const PhosphorTheme& theme)
{
    g.setColour (juce::Colour (theme.isGreen() ? 0xff8fe08f : 0xffefc88d));

    // Each entry is a bar's left edge and its depth from the top. The transform only scales and
    // moves, so each bar stays an upright rectangle.
    for (const auto& [x, depth] : { std::pair { 2.0f, 8.0f }, { 7.0f, 10.0f }, { 12.0f, 6.0f } })
        g.fillRect (juce::Rectangle (x, 0.0f, 2.0f, depth).transformedBy (iconGridTo (box)));
}
