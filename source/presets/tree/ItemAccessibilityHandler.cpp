#include "presets/tree/ItemAccessibilityHandler.h"

namespace
{
juce::AccessibilityActions makeActions (KTreeView& tree, KTreeViewItem& item)
{
    const auto scrollIntoView = [&tree, &item] { tree.scrollToKeepItemVisible (&item); };
    const auto click = [&item] { item.itemClicked(); };

    const auto toggleSelection = [&item, scrollIntoView]
    {
        if (! item.isSelected())
            scrollIntoView();

        item.setSelected (! item.isSelected());
    };

    return juce::AccessibilityActions()
        .addAction (juce::AccessibilityActionType::focus, scrollIntoView)
        .addAction (juce::AccessibilityActionType::press, click)
        .addAction (juce::AccessibilityActionType::showMenu, click)
        .addAction (juce::AccessibilityActionType::toggle, toggleSelection);
}
} // namespace

class KTreeView::ItemComponent::ItemAccessibilityHandler::ItemCellInterface final
    : public juce::AccessibilityCellInterface
{
public:
    explicit ItemCellInterface (ItemComponent& owner) : row (owner) {}

    int getDisclosureLevel() const override { return row.item.getItemDepth(); }
    const juce::AccessibilityHandler* getTableHandler() const override { return row.tree.getAccessibilityHandler(); }

    std::vector<const juce::AccessibilityHandler*> getDisclosedRows() const override
    {
        std::vector<const juce::AccessibilityHandler*> disclosed;

        if (row.item.isOpen())
            for (int i = 0; i < row.item.getNumSubItems(); ++i)
                disclosed.push_back (row.tree.getRowHandler (row.item.getSubItem (i)));

        return disclosed;
    }

private:
    ItemComponent& row;
};

KTreeView::ItemComponent::ItemAccessibilityHandler::ItemAccessibilityHandler (ItemComponent& row)
    : AccessibilityHandler (row, juce::AccessibilityRole::treeItem, makeActions (row.tree, row.item),
                            Interfaces (std::make_unique<ItemCellInterface> (row))),
      item (row.item)
{
}

juce::AccessibleState KTreeView::ItemComponent::ItemAccessibilityHandler::getCurrentState() const
{
    auto state = AccessibilityHandler::getCurrentState().withAccessibleOffscreen().withSelectable();

    if (item.mightContainSubItems())
        state = item.isOpen() ? state.withExpandable().withExpanded() : state.withExpandable().withCollapsed();

    return item.isSelected() ? state.withSelected() : state;
}
