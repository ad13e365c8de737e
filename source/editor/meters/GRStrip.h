#pragma once

#include "editor/theme/ThemedComponent.h"

/** Six seconds of gain reduction, scrolling leftwards: the stabiliser as an area, Grip as spikes below it.
    A click pins a marker to the history. The drawing is in GRStripPainting.cpp.
*/
class GRStrip final : public ThemedComponent, public juce::Timer
{
public:
    struct GRSample
    {
        float sustainedDb = 0.0f, peakDb = 0.0f;
    };

    struct Marker
    {
        int column, age;
        float valueDb;
        int y;

        int getCurrentColumn() const noexcept { return column - age; }
    };

    /** Column 0 is the oldest. */
    static constexpr int numColumns = 180, newestColumn = numColumns - 1;

    explicit GRStrip (PhosphorTheme&);
    ~GRStrip() override { stopTimer(); }

    /** Chooses the nearest of the ranges, the narrower of two as near. Doesn't call onRangeChanged. */
    void setMaxRangeDb (int db);
    int getMaxRangeDb() const noexcept { return rangesDb[rangeIndex]; }

    GRSample getSample (int column) const noexcept { return history[(size_t) ((writeIndex + column) % numColumns)]; }
    const std::vector<Marker>& getMarkers() const noexcept { return markers; }

    void timerCallback() override;
    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

    std::function<GRSample()> pullSample;
    std::function<void (int db)> onRangeChanged;

private:
    enum class RangeButton
    {
        none,
        widen,
        narrow
    };

    static constexpr std::array rangesDb { -4, -6, -8, -12 };

    juce::Rectangle<float> getPlotArea() const;
    juce::Rectangle<float> getButtonArea (RangeButton) const;
    RangeButton getButtonAt (juce::Point<float>) const;
    bool isButtonEnabled (RangeButton) const noexcept;
    void setHoverButton (RangeButton);
    void stepRange (RangeButton);
    void addMarker (juce::Point<int>);

    struct Plot;
    void paintHeadings (juce::Graphics&, const Plot&) const;
    void paintRangeControls (juce::Graphics&) const;
    void paintRangeButton (juce::Graphics&, RangeButton, const juce::String& label) const;
    void paintGrid (juce::Graphics&, const Plot&) const;
    void paintSustained (juce::Graphics&, const Plot&) const;
    void paintSpikes (juce::Graphics&, const Plot&) const;
    void paintNowLine (juce::Graphics&, const Plot&) const;
    void paintMarkers (juce::Graphics&, const Plot&) const;
    void paintMarkerLabel (juce::Graphics&, const juce::String&, juce::Rectangle<float> box) const;

    std::array<GRSample, numColumns> history;
    int writeIndex = 0;
    std::vector<Marker> markers;
    size_t rangeIndex = 0;
    RangeButton hoverButton = RangeButton::none;
};
