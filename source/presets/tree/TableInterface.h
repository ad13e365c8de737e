#pragma once

#include "presets/tree/KTreeView.h"

/** The tree as assistive technology walks it: a table of one column, with a row for each item that shows. */
class KTreeView::TableInterface final : public juce::AccessibilityTableInterface
{
public:
    explicit TableInterface (KTreeView& owner) : tree (owner) {}

    int getNumRows() const override { return tree.getNumRowsInTree(); }
    int getNumColumns() const override { return 1; }

    const juce::AccessibilityHandler* getHeaderHandler() const override { return nullptr; }
    const juce::AccessibilityHandler* getCellHandler (int, int) const override { return nullptr; }
    const juce::AccessibilityHandler* getRowHandler (int row) const override;

    juce::Optional<Span> getRowSpan (const juce::AccessibilityHandler&) const override;
    juce::Optional<Span> getColumnSpan (const juce::AccessibilityHandler&) const override { return Span { 0, 1 }; }
    void showCell (const juce::AccessibilityHandler&) const override;

private:
    const KTreeViewItem* findItem (const juce::AccessibilityHandler&) const;

    KTreeView& tree;
};
