/*
 * Paints the trim knob in layers: two rings, the arc from zero to the value, the zero tick, then
 * the needle. Sizes are given in design units, and a Face built afresh for each paint converts
 * them to pixels and carries the palette for the current scheme. All angles are in radians from
 * straight up.
 */
#include "editor/theme/TrimKnobLookAndFeel.h"

#include "editor/theme/PhosphorDrawing.h"

namespace
{
struct Palette
{
    juce::uint32 ring, shadow, glow, accent;
};

constexpr Palette greenPalette { 0xff3ab03a, 0xff2a9a2a, 0xff4cc04c, 0xffa8f0a8 };
constexpr Palette amberPalette { 0xffc49020, 0xffa87618, 0xffd4951c, 0xffffd181 };

constexpr float travelDegrees = 270.0f;

// In the units of the square that the knob is designed in.
constexpr float designSide = 56.0f;
constexpr float ringRadius = 23.0f, shadowRadius = 19.5f, shadowOffset = 0.7f;

struct Face
{
    juce::Point<float> centre;
    float pixelsPerUnit;
    Palette palette;

    /** The minimum keeps a line visible when the knob is small. */
    float pixels (float units, float minimum = 0.0f) const { return std::max (units * pixelsPerUnit, minimum); }
    // Shifts right and down by the same distance, which sets the inner ring slightly off the outer
    // one.
    juce::Point<float> offCentre (float units) const { return centre.translated (pixels (units), pixels (units)); }
};

void drawRings (juce::Graphics& g, const Face& face)
{
    const auto ring = circleBounds (face.centre, face.pixels (ringRadius));

    g.setColour (juce::Colour (face.palette.ring).withAlpha (0.3f));
    g.drawEllipse (ring, face.pixels (2.5f, 1.0f));
    g.setColour (juce::Colour (face.palette.ring).withAlpha (0.85f));
    g.drawEllipse (ring, face.pixels (1.0f, 0.8f));

    g.setColour (juce::Colour (face.palette.shadow).withAlpha (0.75f));
    g.drawEllipse (circleBounds (face.offCentre (shadowOffset), face.pixels (shadowRadius)), face.pixels (0.8f, 0.7f));
}

void drawValueArc (juce::Graphics& g, const Face& face, float angle)
{
    // Within half a degree of zero there is no arc worth drawing, and the tick and needle mark the
    // spot alone.
    if (std::abs (angle) <= juce::degreesToRadians (0.5f))
        return;

    // Midway between the two rings.
    const auto centre = face.offCentre (shadowOffset / 2.0f);
    // (23 + 19.5) / 2 = 21.25 units, matched by a centre moved half as far as the inner ring's.
    const auto radius = face.pixels ((ringRadius + shadowRadius) / 2.0f);

    g.setColour (juce::Colour (face.palette.glow).withAlpha (0.3f));
    strokeArc (g, centre, radius, 0.0f, angle, face.pixels (4.5f, 1.5f));
    g.setColour (juce::Colour (face.palette.accent).withAlpha (0.8f));
    strokeArc (g, centre, radius, 0.0f, angle, face.pixels (2.0f, 1.0f));
}

void drawZeroTick (juce::Graphics& g, const Face& face)
{
    // Negative because y grows downwards.
    const auto above = [&] (float units) { return face.centre.translated (0.0f, -face.pixels (units)); };

    g.setColour (juce::Colour (face.palette.accent));
    g.drawLine ({ above (24.5f), above (21.0f) }, face.pixels (1.4f, 1.0f));
}

void drawNeedle (juce::Graphics& g, const Face& face, float angle)
{
    juce::Path pointer;
    pointer.startNewSubPath (face.centre);
    // The needle starts at the knob's centre, but its tip is measured from the shifted one, so
    // that it lands on the inner ring at every angle.
    pointer.lineTo (face.offCentre (shadowOffset).getPointOnCircumference (face.pixels (shadowRadius), angle));

    g.setColour (juce::Colour (face.palette.accent));
    g.strokePath (pointer, { face.pixels (1.5f, 1.0f), juce::PathStrokeType::curved, juce::PathStrokeType::rounded });

    // Keeps the accent colour and changes only its opacity.
    g.setOpacity (0.9f);
    g.fillEllipse (circleBounds (face.centre, face.pixels (1.6f, 0.8f)));
}
} // namespace

void TrimKnobLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                            float, float, juce::Slider&)
{
    // The smaller side sets the scale, so the knob stays round: 112 by 140 gives 2 pixels per
    // unit.
    const Face face { juce::Rectangle (x, y, width, height).toFloat().getCentre(),
                      (float) std::min (width, height) / designSide, theme.isGreen() ? greenPalette : amberPalette };
    // The slider's own start and end angles are ignored. Positions 0, 0.5 and 1 give -135, 0 and
    // 135 degrees.
    const auto angle = juce::degreesToRadians ((position - 0.5f) * travelDegrees);

    drawRings (g, face);
    drawValueArc (g, face, angle);
    drawZeroTick (g, face);
    drawNeedle (g, face, angle);
}
