/*
 * Adds a tempo mark to the ordinary knob. The host's tempo is stored when it changes, converted to
 * a knob value at each paint, and drawn over the finished dial as a band with a tick.
 */
#include "editor/controls/ForesightKnob.h"

#include "editor/theme/PhosphorDrawing.h"
#include "editor/theme/PhosphorLookAndFeel.h"
#include "engine/Identifiers.h"

namespace
{
constexpr double fullScale = 100.0;
}

ForesightKnob::ForesightKnob (PhosphorTheme& themeToUse, juce::AudioProcessorValueTreeState& state,
                              juce::String captionToShow, juce::String unitToShow, juce::String helpToShow)
    : PhosphorKnob (themeToUse, state, ParameterIds::foresight, std::move (captionToShow), std::move (unitToShow),
                    std::move (helpToShow))
{
}

void ForesightKnob::setHostTempo (std::optional<double> beatsPerMinute)
{
    // An empty tempo removes the mark, and repeating the same number costs no repaint.
    if (std::exchange (hostTempo, beatsPerMinute) != beatsPerMinute)
        repaint();
}

double ForesightKnob::getTempoMarkerValue (double beatsPerMinute)
{
    constexpr auto referenceTempo = 88.8, valueAtReferenceTempo = 65.0;

    if (! std::isfinite (beatsPerMinute) || beatsPerMinute <= 0.0)
        return -1.0;

    // Faster tempos give lower values: 88.8 gives 65, 177.6 gives 32.5, and below about 57.7 the
    // result is held at 100.
    return std::min (referenceTempo / beatsPerMinute * valueAtReferenceTempo, fullScale);
}

float ForesightKnob::valueToAngle (double value)
{
    // The clamp keeps the band on the dial: around 95 it would reach from 85 to 105, and stops at
    // 100.
    return juce::jmap ((float) std::clamp (value / fullScale, 0.0, 1.0), startAngle, endAngle);
}

void ForesightKnob::paint (juce::Graphics& g)
{
    PhosphorKnob::paint (g);

    // A missing tempo counts as 0, which is answered with -1 and draws nothing.
    if (const auto value = getTempoMarkerValue (hostTempo.value_or (0.0)); value >= 0.0)
        paintTempoMarker (g, value);
}

void ForesightKnob::paintTempoMarker (juce::Graphics& g, double value) const
{
    constexpr auto insetFromArc = 6.0f, tickLength = 7.0f;
    constexpr auto bandReach = 10.0;

    const auto dial = getDialBounds().toFloat();
    const auto centre = dial.getCentre();
    const auto radius = PhosphorLookAndFeel::getArcRadius (dial) - insetFromArc;

    if (radius <= 0.0f)
        return;

    g.setColour (glow (Glow::dim));
    strokeArc (g, centre, radius, valueToAngle (value - bandReach), valueToAngle (value + bandReach), 3.0f);

    const auto angle = valueToAngle (value);
    g.setColour (glow (Glow::normal));
    // Points outwards from the band, ending one pixel beyond the arc's radius (7 - 6).
    g.drawLine (
        juce::Line<float>::fromStartAndAngle (centre.getPointOnCircumference (radius, angle), tickLength, angle), 2.0f);
}
