#include "presets/tree/KTreeViewItem.h"

#include "presets/BrowserStyle.h"
#include "presets/tree/KTreeView.h"

KTreeViewItem::KTreeViewItem (juce::File folderToShow, FolderCallback callback)
    : folder (std::move (folderToShow)),
      onFolderChosen (std::move (callback))
{
}

void KTreeViewItem::addSubItem (std::unique_ptr<KTreeViewItem> newItem)
{
    newItem->parent = this;
    newItem->indexInParent = getNumSubItems();
    newItem->setOwnerView (owner);

    auto& added = *children.emplace_back (std::move (newItem));
    treeHasChanged();

    if (added.isOpen())
        added.itemOpennessChanged (true);
}

void KTreeViewItem::clearSubItems()
{
    // Out of the hierarchy first and deleted last, so that the tree never sees an item that is half gone.
    const auto removed = std::exchange (children, {});

    for (const auto& child : removed)
        child->setOwnerView (nullptr);
}

void KTreeViewItem::setOwnerView (KTreeView* newOwner)
{
    if (auto* oldOwner = std::exchange (owner, newOwner))
        oldOwner->forgetItem (*this);

    for (const auto& child : children)
        child->setOwnerView (newOwner);
}

void KTreeViewItem::treeHasChanged() const
{
    if (owner != nullptr)
        owner->updateVisibleItems();
}

KTreeViewItem* KTreeViewItem::getSubItem (int index) const noexcept
{
    return juce::isPositiveAndBelow (index, getNumSubItems()) ? children[(size_t) index].get() : nullptr;
}

bool KTreeViewItem::isLastOfSiblings() const noexcept
{
    return parent == nullptr || indexInParent == parent->getNumSubItems() - 1;
}

const KTreeViewItem& KTreeViewItem::getDeepestOpenParentItem() const noexcept
{
    const auto* shown = this;

    for (const auto* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent)
        if (! ancestor->isOpen())
            shown = ancestor;

    return *shown;
}

int KTreeViewItem::getItemDepth() const noexcept
{
    if (owner == nullptr)
        return 0;

    if (parent != nullptr)
        return parent->getItemDepth() + 1;

    return owner->isRootItemVisible() ? 0 : -1;
}

juce::String KTreeViewItem::getAccessibilityName() const
{
    return "Level " + juce::String (getItemDepth()) + " row " + juce::String (indexInParent);
}

//==============================================================================
bool KTreeViewItem::isSelected() const noexcept
{
    return owner != nullptr && owner->getSelectedItem() == this;
}

void KTreeViewItem::setSelected (bool shouldBeSelected)
{
    if (owner == nullptr || shouldBeSelected == isSelected())
        return;

    owner->setSelectedItem (shouldBeSelected ? this : nullptr);

    if (shouldBeSelected)
        reportFolder();
}

void KTreeViewItem::reportFolder() const
{
    juce::NullCheckedInvocation::invoke (onFolderChosen, folder);
}

void KTreeViewItem::itemClicked()
{
    if (isSelected())
        reportFolder();
    else
        setSelected (true);
}

void KTreeViewItem::itemDoubleClicked()
{
    if (mightContainSubItems())
        setOpen (! isOpen());
}

void KTreeViewItem::reveal()
{
    setOpen (true);
    itemClicked();

    if (owner != nullptr)
        owner->scrollToKeepItemVisible (this);
}

//==============================================================================
int KTreeViewItem::getIndentX() const noexcept
{
    return owner != nullptr ? (getItemDepth() + 1) * owner->getIndentSize() : 0;
}

juce::Rectangle<int> KTreeViewItem::getItemPosition (bool relativeToVisibleArea) const
{
    if (owner == nullptr)
        return {};

    owner->layOutRowsIfNeeded();

    const juce::Rectangle position (getIndentX(), y, itemWidth, totalHeight);
    return relativeToVisibleArea ? position - owner->getViewport().getViewPosition() : position;
}

/** In the row's coordinates. */
juce::Rectangle<int> KTreeViewItem::getOpenCloseButtonArea() const
{
    const auto width = owner != nullptr ? owner->getIndentSize() : 0;
    return { getIndentX() - width, 0, width, itemHeight };
}

const PhosphorTheme* KTreeViewItem::getTheme() const noexcept
{
    return owner != nullptr ? owner->getTheme() : nullptr;
}

void KTreeViewItem::draw (juce::Graphics& g, int width, bool isMouseOverButton) const
{
    constexpr juce::uint8 selectionAlpha = 0x59, unthemedSelectionAlpha = 0x80;

    if (owner == nullptr)
        return;

    if (isSelected())
    {
        const auto alpha = getTheme() != nullptr ? selectionAlpha : unthemedSelectionAlpha;
        g.setColour (BrowserStyle::getLineColour (getTheme()).withAlpha (alpha));
        g.fillRect (0, 0, width, itemHeight);
    }

    if (mightContainSubItems())
        paintOpenCloseButton (g, isMouseOverButton);

    const juce::Graphics::ScopedSaveState saved (g);
    g.setOrigin (getIndentX(), 0);
    paintItem (g, itemWidth, itemHeight);
}

void KTreeViewItem::paintOpenCloseButton (juce::Graphics& g, bool isMouseOver) const
{
    const auto background = owner->findColour (KTreeView::backgroundColourId);

    owner->getLookAndFeel().drawTreeviewPlusMinusBox (g, getOpenCloseButtonArea().toFloat(),
                                                      background.isTransparent() ? juce::Colours::white : background,
                                                      isOpen(), isMouseOver);
}

void KTreeViewItem::paintItem (juce::Graphics& g, int width, int height) const
{
    constexpr juce::uint8 ruleAlpha = 0x66;
    constexpr auto textMargin = 5;

    const auto colour = BrowserStyle::getTextColour (getTheme());
    const auto indent = owner->getIndentSize();
    const auto ruleX = (float) (indent / 2);

    g.setColour (colour.withAlpha (ruleAlpha));
    g.drawLine (ruleX, 0.0f, ruleX, (float) height);

    g.setColour (colour);
    g.setFont (BrowserStyle::getFont (getTheme(), 0.8f * (float) height));
    g.drawText (folder.getFileName(), indent + textMargin, 0, width, height, juce::Justification::centredLeft, true);
}
