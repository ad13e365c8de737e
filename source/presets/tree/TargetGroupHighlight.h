#pragma once

#include "presets/tree/KTreeView.h"

/** Outlines the row of the folder that a drop would go into. */
class KTreeView::TargetGroupHighlight final : public juce::Component
{
public:
    TargetGroupHighlight()
    {
        setAlwaysOnTop (true);
        setInterceptsMouseClicks (false, false);
    }

    void paint (juce::Graphics& g) override
    {
        constexpr auto cornerSize = 3.0f, thickness = 2.0f;

        g.setColour (findColour (dragAndDropIndicatorColourId, true));
        g.drawRoundedRectangle (getLocalBounds().toFloat().reduced (thickness / 2.0f), cornerSize, thickness);
    }
};
