#pragma once

#include "presets/tree/ItemComponent.h"

#include <map>

/** The surface that scrolls, as tall as all the rows together. It holds the components of those in view. */
class KTreeView::ContentComponent final : public juce::Component, public juce::TooltipClient
{
public:
    explicit ContentComponent (KTreeView& owner) : tree (owner) {}

    /** Gives these items a row component each, in its place, and drops the others. */
    void updateComponents (Rows itemsInView);

    ItemComponent* getRowOf (const KTreeViewItem*) const;
    void removeRowOf (const KTreeViewItem&);

    juce::String getTooltip() override { return tree.getTooltip(); }

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    KTreeView& tree;
    std::map<const KTreeViewItem*, std::unique_ptr<ItemComponent>> rowForItem;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ContentComponent)
};
