/*
 * Draws the panel from readings, the row positions and the clock. paint works through four groups
 * of rows with separators between them, and most rows go through paintValueRow, which puts a label
 * at the left and a number at the right of the same area. Painting changes no state: pulses,
 * blinks and flashes are worked out from the current time and move on because the timer keeps
 * repainting. Rows that a layout may lack are tested before they are drawn, since their position
 * is then only a marker value.
 */
#include "editor/meters/LoudnessPanel.h"
#include "editor/theme/PhosphorDrawing.h"

namespace
{
// How far a label stands in from the margin, to make room for an icon or for the trim knob.
constexpr int iconIndent = 23, knobIndent = 48;

// Pixels from the centre of the correlation scale to either end. A correlation of -0.4 puts the
// marker 14 pixels left of the centre.
constexpr float correlationReach = 35.0f;

// The size equals the icons' own grid of 16 by 11, so they are drawn unscaled. The box starts at
// the row's left edge and is centred in its height. The label at iconIndent leaves 7 pixels
// between them.
juce::Rectangle<float> getIconBox (juce::Rectangle<int> row)
{
    return row.toFloat().withWidth (16.0f).withSizeKeepingCentre (16.0f, 11.0f);
}

/** The further the channels are from being in phase, the more urgently the row pulses. */
float getCorrelationOpacity (CorrelationState state)
{
    const auto nowMs = juce::Time::getMillisecondCounterHiRes();

    // Swings between 0.4 and 1 twice a second.
    if (state == CorrelationState::negative)
        return getPulse (nowMs, 2.0, 0.3f);

    // Swings between 0.6 and 1 once a second. In the normal state the row is steady.
    return state == CorrelationState::low ? getPulse (nowMs, 1.0, 0.2f) : 1.0f;
}

// Lit for the first 333 ms of every 667 ms. It reads the clock, so there is no blink state to keep
// or reset.
bool isBlinkLit()
{
    constexpr auto blinkMs = 1000.0 / 1.5;
    return std::fmod (juce::Time::getMillisecondCounterHiRes(), blinkMs) < blinkMs / 2.0;
}
} // namespace

const LoudnessPanel::TextStyle LoudnessPanel::labelStyle { Glow::dim, 11.0f, juce::Justification::centredLeft };
// Right-aligned where labels are left-aligned, which lets both be drawn into one row area.
const LoudnessPanel::TextStyle LoudnessPanel::valueStyle { Glow::normal, 14.0f, juce::Justification::centredRight };

// Keeps the width for paintOverDot, which places its dot after the label.
void LoudnessPanel::measureLabels()
{
    // Shaping text is too costly to repeat on every tick.
    truePeakLabelWidth = juce::GlyphArrangement::getStringWidth (theme.getFont (labelStyle.size),
                                                                 juce::String (getRowInfo (Row::truePeakMax).label));
}

// Fills no background, so the parent's shows through. Each separator is named by the row below it
// and moves with that row when the layout changes.
void LoudnessPanel::paint (juce::Graphics& g)
{
    paintOutputRows (g);
    paintSolidSeparator (g, Row::grSlow);
    paintReductionRows (g);
    paintDashedSeparator (g, Row::trim);
    paintTrimRows (g);
    paintSolidSeparator (g, Row::integrated);
    paintLoudnessRows (g);
    paintDashedSeparator (g, Row::reset);
    paintResetPill (g);
}

//==============================================================================
void LoudnessPanel::paintOutputRows (juce::Graphics& g) const
{
    constexpr auto lfeWarningDb = -3.0f;

    paintValueRow (g, Row::peakOut, readings.peakOutDb, valueStyle);

    if (rows.hasLfe)
    {
        // The tint goes down before the text, which would otherwise lie under it.
        g.setColour (glow (Glow::dim).withAlpha (0.08f));
        g.fillRect (getRowArea (Row::lfePeak).toFloat());
        paintValueRow (g, Row::lfePeak, readings.lfePeakDb,
                       valueStyle.withLevel (readings.lfePeakDb >= lfeWarningDb ? Glow::hot : Glow::normal));
    }

    if (rows.isStereo)
        paintCorrelationRow (g);
}

void LoudnessPanel::paintReductionRows (juce::Graphics& g) const
{
    paintComposureIcon (g, getIconBox (getRowArea (Row::grSlow)), theme);
    paintValueRow (g, Row::grSlow, readings.grSlowDb, valueStyle, iconIndent);
    paintReductionBar (g, Row::grSlow, readings.grSlowDb);

    paintGripIcon (g, getIconBox (getRowArea (Row::grFast)), theme);
    paintValueRow (g, Row::grFast, readings.grFastDb, valueStyle, iconIndent);
    paintReductionBar (g, Row::grFast, readings.grFastDb);

    paintValueRow (g, Row::grMax, readings.grMaxDb, valueStyle, iconIndent);
}

void LoudnessPanel::paintTrimRows (juce::Graphics& g) const
{
    // Exactly 0 dB is not yet over, and a value that isn't finite never counts as over.
    const auto isOver = std::isfinite (readings.trimPeakDb) && readings.trimPeakDb > 0.0f;

    // Read from the knob itself and not from readings, so a drag shows without waiting for the
    // owner.
    paintValueRow (g, Row::trim, (float) trimKnob.getValue(), valueStyle, knobIndent);
    paintValueRow (g, Row::trimPeak, readings.trimPeakDb, valueStyle.withLevel (isOver ? Glow::hot : Glow::normal),
                   knobIndent);
    paintValueRow (g, Row::truePeakMax, readings.truePeakMaxDb, valueStyle);
    paintOverDot (g);
}

void LoudnessPanel::paintLoudnessRows (juce::Graphics& g) const
{
    const TextStyle headlineStyle { Glow::bright, 18.0f, valueStyle.justification };

    paintValueRow (g, Row::integrated, readings.integratedLufs, headlineStyle);
    paintValueRow (g, Row::truePeakOut, readings.truePeakOutDb, valueStyle);

    // Without the switch this row's top is LoudnessRows::absent, and the label would land on PEAK
    // OUT at the top of the panel.
    if (rows.reference51Available)
    {
        paintLabel (g, Row::reference);
        drawTwoWaySwitch (g, theme, getReferenceSwitchBounds(), "LIVE", "5.1", readings.reference51On);
    }

    paintLabel (g, Row::matchDelta);
    // The reading can be NaN, and is passed to its own formatter as it is. This row has no reset,
    // so it needs no flash either.
    drawText (g, Readouts::loudnessDifference (readings.matchDeltaDb), getRowArea (Row::matchDelta), valueStyle);

    paintValueRow (g, Row::shortTerm, readings.shortTermLufs, valueStyle);
    paintValueRow (g, Row::momentary, readings.momentaryLufs, valueStyle);
    paintValueRow (g, Row::loudnessRange, readings.loudnessRangeLu, valueStyle);
    paintValueRow (g, Row::plr, readings.plrDb, valueStyle);
}

//==============================================================================
void LoudnessPanel::paintLabel (juce::Graphics& g, Row row, int indent) const
{
    drawText (g, getRowInfo (row).label, getRowArea (row).withTrimmedLeft (indent), labelStyle);
}

// Draws the label and the number, brightening only the number while the row flashes after a reset.
// The indent moves the left edge alone, so numbers stay aligned at the right.
void LoudnessPanel::paintValueRow (juce::Graphics& g, Row row, float value, const TextStyle& style, int indent) const
{
    paintLabel (g, row, indent);
    drawText (g, Readouts::oneDecimal (value), getRowArea (row).withTrimmedLeft (indent),
              isFlashing (row) ? style.withLevel (Glow::bright) : style);
}

void LoudnessPanel::paintCorrelationRow (juce::Graphics& g) const
{
    constexpr auto barHeight = 8.0f, markerWidth = 2.0f, markerHeight = 11.2f, markerEmphasis = 1.2f;

    const auto area = getRowArea (Row::correlation);
    const auto centre = area.toFloat().getCentre();
    // Clamped, so that a value beyond 1 or -1 can't push the marker off the scale. The sign is
    // kept: negative reaches to the left.
    const auto reach = correlationReach * std::clamp (readings.correlation, -1.0f, 1.0f);
    const auto colour = glow (readings.correlationState == CorrelationState::negative ? Glow::bright : Glow::normal);
    const auto opacity = getCorrelationOpacity (readings.correlationState);

    paintLabel (g, Row::correlation);
    paintCorrelationScale (g, centre);

    g.setColour (colour.withAlpha (opacity));
    g.setFont (theme.getFont (valueStyle.size));
    g.drawText (Readouts::correlation (readings.correlation), area, valueStyle.justification, false);

    // The bar runs from the centre to the marker, so its own middle lies at half the reach. With a
    // reach of -14 it is 14 wide and centred at -7. Below half a pixel it is left out, and the
    // marker alone shows the value.
    if (std::abs (reach) > 0.5f)
        g.fillRect (juce::Rectangle (std::abs (reach), barHeight).withCentre (centre.translated (reach / 2.0f, 0.0f)));

    // Replaces the alpha set above, keeping the colour. The marker stays a little stronger than
    // the bar: at a pulse of 0.4 it gets 0.48, and from about 0.83 upwards it is fully opaque.
    g.setOpacity (std::min (1.0f, markerEmphasis * opacity));
    g.fillRect (juce::Rectangle (markerWidth, markerHeight).withCentre (centre.translated (reach, 0.0f)));
}

void LoudnessPanel::paintCorrelationScale (juce::Graphics& g, juce::Point<float> centre) const
{
    g.setColour (glow (Glow::dim).withAlpha (0.5f));
    g.fillRect (juce::Rectangle (2.0f * correlationReach, 1.0f).withCentre (centre));

    g.setColour (glow (Glow::dim));

    // A tick at each end and a taller one at zero, drawn over the fainter line.
    for (const auto& [offset, height] :
         { std::pair { -correlationReach, 4.0f }, { 0.0f, 6.0f }, { correlationReach, 4.0f } })
        g.fillRect (juce::Rectangle (1.0f, height).withCentre (centre.translated (offset, 0.0f)));
}

// Fills from the left in proportion to the reduction: -1.5 dB is a quarter of full scale, or 15 of
// the 60 pixels. Values below -6 dB fill the bar, and a positive value leaves it empty.
void LoudnessPanel::paintReductionBar (juce::Graphics& g, Row row, float db) const
{
    constexpr auto fullScaleDb = -6.0f;
    constexpr auto fromRight = 122, width = 60, height = 8;
    // Measured from the right edge, so the bar ends 62 pixels before it and leaves that space for
    // the number.
    const auto bar =
        juce::Rectangle (getWidth() - fromRight, getRowArea (row).getCentreY() - height / 2, width, height).toFloat();

    g.setColour (glow (Glow::dim));
    g.drawRect (bar);
    g.setColour (glow (Glow::normal));
    g.fillRect (bar.withWidth (bar.getWidth() * std::clamp (db / fullScaleDb, 0.0f, 1.0f)));
}

void LoudnessPanel::paintOverDot (juce::Graphics& g) const
{
    constexpr auto distanceFromLabel = 22.0f, radius = 4.0f;
    const auto row = getRowArea (Row::truePeakMax).toFloat();

    // The dot is always drawn. It stays dim while the signal is clean, and otherwise alternates
    // between bright and dim.
    g.setColour (glow (! readings.truePeakClean && isBlinkLit() ? Glow::bright : Glow::dim));
    g.fillEllipse (circleBounds ({ row.getX() + truePeakLabelWidth + distanceFromLabel, row.getCentreY() }, radius));
}

// This is only the look of the button. Clicks are matched by row, so the whole row resets and not
// just the pill.
void LoudnessPanel::paintResetPill (juce::Graphics& g) const
{
    constexpr auto width = 56.0f, height = 15.4f;
    const auto pill = getRowArea (Row::reset).toFloat().removeFromRight (width).withSizeKeepingCentre (width, height);

    if (resetPressed)
    {
        // Inverted while held down: a filled pill with its text in the background colour.
        g.setColour (glow (Glow::normal));
        g.fillRoundedRectangle (pill, height / 2.0f);
        g.setColour (theme.getBackgroundColour());
    }
    else
    {
        const auto flashing = isFlashing (Row::reset);
        // Hovering lifts the outline only, while a flash brightens outline and text and takes
        // precedence over hovering.
        const auto restingLevel = hoverRow == Row::reset ? Glow::normal : Glow::dim;

        g.setColour (glow (flashing ? Glow::bright : restingLevel));
        g.drawRoundedRectangle (pill, height / 2.0f, 1.0f);
        g.setColour (glow (flashing ? Glow::bright : Glow::dim));
    }

    g.setFont (theme.getFont (labelStyle.size));
    g.drawText (getRowInfo (Row::reset).label, pill.toNearestInt(), juce::Justification::centred, false);
}

// The line lies in the gap above the row. In stereo CORR ends at 44 and GR SLOW starts at 46, so
// it is drawn at 45.
void LoudnessPanel::paintSolidSeparator (juce::Graphics& g, Row below) const
{
    const auto row = getRowArea (below).toFloat();

    g.setColour (glow (Glow::faint).withAlpha (0.45f));
    g.drawLine (row.getX(), row.getY() - 1.0f, row.getRight(), row.getY() - 1.0f);
}

// These stand where the gap is 4 pixels, hence the offset of 2: GR MAX ends at 112, TRIM starts at
// 116 and the line is at 114.
void LoudnessPanel::paintDashedSeparator (juce::Graphics& g, Row below) const
{
    const auto row = getRowArea (below).toFloat();

    g.setColour (glow (Glow::dim));
    drawDashedLine (g, { row.getX(), row.getY() - 2.0f, row.getRight(), row.getY() - 2.0f }, { 4.0f, 3.0f });
}
