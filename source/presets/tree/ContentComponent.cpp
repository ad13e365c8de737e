#include "presets/tree/ContentComponent.h"

void KTreeView::ContentComponent::updateComponents (Rows itemsInView)
{
    std::vector<const KTreeViewItem*> outOfView;

    // A drag gets its mouse events through the row that it began on, however far that has scrolled away.
    for (const auto& [item, row] : rowForItem)
        if (std::ranges::find (itemsInView, item) == itemsInView.end() && ! row->isMouseButtonDown())
            outOfView.push_back (item);

    for (const auto* item : outOfView)
        removeRowOf (*item);

    for (auto* item : itemsInView)
        if (! rowForItem.contains (item))
            addAndMakeVisible (*rowForItem.emplace (item, std::make_unique<ItemComponent> (tree, *item)).first->second);

    for (const auto& [item, row] : rowForItem)
        row->setBounds (0, item->getItemPosition (false).getY(), getWidth(), item->itemHeight);
}

KTreeView::ItemComponent* KTreeView::ContentComponent::getRowOf (const KTreeViewItem* item) const
{
    const auto found = rowForItem.find (item);
    return found != rowForItem.end() ? found->second.get() : nullptr;
}

void KTreeView::ContentComponent::removeRowOf (const KTreeViewItem& item)
{
    // Out of the map before it is deleted, as assistive technology may ask for the rows when one goes.
    const auto removed = rowForItem.extract (&item);
}

std::unique_ptr<juce::AccessibilityHandler> KTreeView::ContentComponent::createAccessibilityHandler()
{
    return createIgnoredAccessibilityHandler (*this);
}
