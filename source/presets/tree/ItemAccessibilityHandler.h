#pragma once

#include "presets/tree/ItemComponent.h"

/** A row as assistive technology reads and works it. */
class KTreeView::ItemComponent::ItemAccessibilityHandler final : public juce::AccessibilityHandler
{
public:
    explicit ItemAccessibilityHandler (ItemComponent&);

    juce::String getTitle() const override { return item.getAccessibilityName(); }
    juce::String getHelp() const override { return {}; }
    juce::AccessibleState getCurrentState() const override;

private:
    class ItemCellInterface;

    const KTreeViewItem& item;
};
