#pragma once

#include "presets/tree/KTreeView.h"

/** One row on the screen. It turns the mouse into calls on its item, and is deleted before that item is. */
class KTreeView::ItemComponent final : public juce::Component, public juce::TooltipClient
{
public:
    ItemComponent (KTreeView& owner, KTreeViewItem& itemToShow) : tree (owner), item (itemToShow) {}

    void paint (juce::Graphics& g) override { item.draw (g, getWidth(), mouseIsOverButton); }
    juce::String getTooltip() override { return tree.getTooltip(); }

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

    KTreeView& tree;
    KTreeViewItem& item;

private:
    class ItemAccessibilityHandler;

    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    bool isOnName (juce::Point<int> position) const { return position.x >= item.getIndentX(); }
    bool isOnButton (juce::Point<int> position) const { return item.getOpenCloseButtonArea().contains (position); }
    void setMouseIsOverButton (bool);
    void startDragging (const juce::MouseEvent&);

    bool mouseIsOverButton = false, isDragging = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ItemComponent)
};
