/*
 * Translates between the rows of the tree and the accessibility handlers of the row components,
 * with findItem as the way back from a handler to its item.
 */
#include "presets/tree/TableInterface.h"

#include "presets/tree/ItemComponent.h"

const juce::AccessibilityHandler* KTreeView::TableInterface::getRowHandler (int row) const
{
    return tree.getRowHandler (tree.getItemOnRow (row));
}

juce::Optional<juce::AccessibilityTableInterface::Span>
KTreeView::TableInterface::getRowSpan (const juce::AccessibilityHandler& handler) const
{
    if (const auto* item = findItem (handler))
        return Span { tree.getRowNumberInTree (*item), 1 };

    return {};
}

void KTreeView::TableInterface::showCell (const juce::AccessibilityHandler& handler) const
{
    tree.scrollToKeepItemVisible (findItem (handler));
}

const KTreeViewItem* KTreeView::TableInterface::findItem (const juce::AccessibilityHandler& handler) const
{
    const auto* row = dynamic_cast<const ItemComponent*> (&handler.getComponent());
    // A row of another tree counts as not found, so its number is never taken for one in this
    // tree.
    return row != nullptr && &row->tree == &tree ? &row->item : nullptr;
}
