#include "editor/Readouts.h"
#include "editor/meters/GRStrip.h"
#include "editor/meters/MarkerLabels.h"
#include "editor/theme/PhosphorDrawing.h"

namespace
{
constexpr DashPattern gridDashes { 3.0f, 5.0f };
constexpr float textSize = 10.0f, scaleTextSize = 9.0f;

void drawUpright (juce::Graphics& g, float x, float top, float bottom)
{
    g.fillRect (x - 0.5f, top, 1.0f, bottom - top);
}
} // namespace

/** Where columns and decibels lie. What is beyond the range sticks to its edge. */
struct GRStrip::Plot
{
    juce::Rectangle<float> area;
    int rangeDb;

    float xFor (int column) const { return area.getX() + (float) column * area.getWidth() / newestColumn; }
    float yFor (float db) const
    {
        return area.getY() + std::clamp (db / (float) rangeDb, 0.0f, 1.0f) * area.getHeight();
    }
};

void GRStrip::paint (juce::Graphics& g)
{
    const Plot plot { getPlotArea(), getMaxRangeDb() };

    g.fillAll (theme.getBackgroundColour());

    if (plot.area.isEmpty())
        return;

    paintHeadings (g, plot);
    paintRangeControls (g);
    paintGrid (g, plot);
    paintSustained (g, plot);
    paintSpikes (g, plot);
    paintNowLine (g, plot);
    paintMarkers (g, plot);
}

void GRStrip::paintHeadings (juce::Graphics& g, const Plot& plot) const
{
    constexpr auto titleWidth = 200, timeWidth = 30, middleTimeOffset = 10;
    const auto band = plot.area.toNearestInt().withY (0).withHeight ((int) plot.area.getY());
    const auto time = band.withWidth (timeWidth);
    const TextStyle timeStyle { Glow::dim, scaleTextSize, juce::Justification::bottomRight };

    drawText (g, "GAIN REDUCTION", band.withWidth (titleWidth),
              { Glow::dim, textSize, juce::Justification::centredLeft });
    drawText (g, "-3s", time.withX (band.getCentreX() - middleTimeOffset), timeStyle);
    drawText (g, "NOW", time.withRightX (band.getRight()), timeStyle);
}

void GRStrip::paintRangeControls (juce::Graphics& g) const
{
    constexpr auto readoutGap = 4.0f;
    const auto widen = getButtonArea (RangeButton::widen);
    const auto between = widen.withX (widen.getRight()).withRight (getButtonArea (RangeButton::narrow).getX());

    paintRangeButton (g, RangeButton::widen, u8"−");
    paintRangeButton (g, RangeButton::narrow, "+");
    drawText (g, juce::String (getMaxRangeDb()), between.reduced (readoutGap, 0.0f).toNearestInt(),
              { Glow::normal, textSize });
}

void GRStrip::paintRangeButton (juce::Graphics& g, RangeButton button, const juce::String& label) const
{
    const auto enabled = isButtonEnabled (button);
    const auto hovered = enabled && hoverButton == button;
    const auto restingLevel = enabled ? Glow::dim : Glow::faint;

    g.setColour (glow (hovered ? Glow::normal : Glow::faint));
    g.drawRect (getButtonArea (button));
    drawText (g, label, getButtonArea (button).toNearestInt(), { hovered ? Glow::normal : restingLevel, textSize });
}

void GRStrip::paintGrid (juce::Graphics& g, const Plot& plot) const
{
    constexpr auto maxDivisions = 4, labelWidth = 27, labelHeight = 12;
    const auto stepDb = (-plot.rangeDb + maxDivisions - 1) / maxDivisions;

    for (int db = 0; db >= plot.rangeDb; db -= stepDb)
    {
        const auto y = plot.yFor ((float) db);

        g.setColour (glow (db == 0 ? Glow::dim : Glow::faint));
        drawDashedLine (g, { plot.area.getX(), y, plot.area.getRight(), y }, gridDashes);
        drawText (g, juce::String (db), { 0, juce::roundToInt (y) - labelHeight / 2, labelWidth, labelHeight },
                  { Glow::soft, scaleTextSize, juce::Justification::centredRight });
    }
}

void GRStrip::paintSustained (juce::Graphics& g, const Plot& plot) const
{
    juce::Path outline;
    outline.startNewSubPath (plot.area.getTopLeft());

    for (int column = 0; column < numColumns; ++column)
        outline.lineTo (plot.xFor (column), plot.yFor (getSample (column).sustainedDb));

    outline.lineTo (plot.area.getTopRight());
    outline.closeSubPath();

    g.setColour (glow (Glow::medium).withAlpha (0.4f));
    g.fillPath (outline);
}

void GRStrip::paintSpikes (juce::Graphics& g, const Plot& plot) const
{
    g.setColour (glow (Glow::bright));

    for (int column = 0; column < numColumns; ++column)
        if (const auto sample = getSample (column); sample.sustainedDb > sample.peakDb)
            drawUpright (g, plot.xFor (column), plot.yFor (sample.sustainedDb), plot.yFor (sample.peakDb));
}

void GRStrip::paintNowLine (juce::Graphics& g, const Plot& plot) const
{
    g.setColour (glow (Glow::dim));
    drawDashedLine (g, { plot.area.getTopRight(), plot.area.getBottomRight() }, gridDashes);
}

void GRStrip::paintMarkers (juce::Graphics& g, const Plot& plot) const
{
    constexpr auto paddingX = 10.0f, paddingY = 4.0f, dropBelowClick = 6.0f;
    const auto font = theme.getFont (textSize);
    std::vector<juce::Rectangle<float>> placed;

    for (const auto& marker : markers)
    {
        const auto x = plot.xFor (marker.getCurrentColumn());

        g.setColour (glow (Glow::normal).withAlpha (0.7f));
        drawUpright (g, x, plot.area.getY(), plot.area.getBottom());

        const auto text = Readouts::oneDecimal (marker.valueDb) + " dB";
        const auto width = juce::GlyphArrangement::getStringWidth (font, text) + paddingX;
        const juce::Rectangle wanted (x - width / 2.0f, (float) marker.y + dropBelowClick, width,
                                      font.getHeight() + paddingY);

        placed.push_back (placeMarkerLabel (wanted, plot.area, placed));
        paintMarkerLabel (g, text, placed.back());
    }
}

void GRStrip::paintMarkerLabel (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> box) const
{
    constexpr auto cornerSize = 2.0f;

    g.setColour (theme.getBackgroundColour().withAlpha (0.92f));
    g.fillRoundedRectangle (box, cornerSize);
    g.setColour (glow (Glow::normal));
    g.drawRoundedRectangle (box, cornerSize, 1.0f);
    drawText (g, text, box.toNearestInt(), { Glow::bright, textSize });
}
