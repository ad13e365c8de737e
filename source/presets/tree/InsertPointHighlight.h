#pragma once

#include "presets/tree/KTreeView.h"

/** Marks the gap between two rows that a drag is over: a ring, and a line from there to the right. */
class KTreeView::InsertPointHighlight final : public juce::Component
{
public:
    InsertPointHighlight()
    {
        setAlwaysOnTop (true);
        setInterceptsMouseClicks (false, false);
    }

    void stretch (juce::Point<int> ringCentre, int right)
    {
        const auto corner = ringCentre.translated (-height / 2, -height / 2);
        setBounds (corner.x, corner.y, right - corner.x, height);
    }

    void paint (juce::Graphics& g) override
    {
        constexpr auto thickness = 2.0f;
        const auto ring = juce::Rectangle (height, height).toFloat().reduced (thickness);

        juce::Path marker;
        marker.addEllipse (ring);
        marker.startNewSubPath (ring.getRight(), ring.getCentreY());
        marker.lineTo ((float) getWidth(), ring.getCentreY());

        g.setColour (findColour (dragAndDropIndicatorColourId, true));
        g.strokePath (marker, juce::PathStrokeType (thickness));
    }

private:
    static constexpr int height = 12;
};
