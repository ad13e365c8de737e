#include "presets/tree/KTreeView.h"

#include "presets/BrowserStyle.h"
#include "presets/tree/ContentComponent.h"
#include "presets/tree/InsertPointHighlight.h"
#include "presets/tree/KTreeViewport.h"
#include "presets/tree/TableInterface.h"
#include "presets/tree/TargetGroupHighlight.h"

KTreeView::KTreeView()
    : content (std::make_unique<ContentComponent> (*this)),
      viewport (std::make_unique<KTreeViewport>())
{
    viewport->setViewedComponent (content.get(), false);
    addAndMakeVisible (*viewport);

    viewport->onViewChanged = [this]
    {
        content->updateComponents (getItemsInViewportArea());
        triggerAsyncUpdate();
    };

    setWantsKeyboardFocus (true);
    setFocusContainerType (FocusContainerType::focusContainer);
}

KTreeView::~KTreeView()
{
    viewport->onViewChanged = nullptr;
    deleteRootItem();
}

void KTreeView::setRootItem (std::unique_ptr<KTreeViewItem> newRoot)
{
    deleteRootItem();
    rootItem = std::move (newRoot);

    if (rootItem != nullptr)
        rootItem->setOwnerView (this);

    openRootIfNeeded();
}

void KTreeView::deleteRootItem()
{
    if (const auto oldRoot = std::move (rootItem))
        oldRoot->setOwnerView (nullptr);
}

void KTreeView::setRootItemVisible (bool shouldBeVisible)
{
    rootItemVisible = shouldBeVisible;
    openRootIfNeeded();
}

void KTreeView::openRootIfNeeded()
{
    if (rootItem != nullptr && (defaultOpenness || ! rootItemVisible))
        rootItem->reopen();

    updateVisibleItems();
}

void KTreeView::setDefaultOpenness (bool open)
{
    defaultOpenness = open;
    updateVisibleItems();
}

void KTreeView::setIndentSize (int newSize)
{
    if (std::exchange (indentSize, newSize) != newSize)
        updateVisibleItems();
}

void KTreeView::setTheme (const PhosphorTheme* newTheme)
{
    theme = newTheme;

    if (theme != nullptr)
        BrowserStyle::colourScrollBars (*viewport, *theme);
}

/** The one place where the tree lets go of its pointers to an item, which is about to leave it. */
void KTreeView::forgetItem (const KTreeViewItem& item)
{
    if (selectedItem == &item)
        selectedItem = nullptr;

    updateVisibleItems();
    hideDragHighlight();
    content->removeRowOf (item);
}

//==============================================================================
void KTreeView::updateVisibleItems()
{
    rows.clear();
    needsLayout = true;
    triggerAsyncUpdate();
}

void KTreeView::handleAsyncUpdate()
{
    recalculatePositions();
    announce (juce::AccessibilityEvent::structureChanged);
}

KTreeView::Rows KTreeView::getAllVisibleItems()
{
    layOutRowsIfNeeded();
    return rows;
}

void KTreeView::layOutRowsIfNeeded()
{
    if (! std::exchange (needsLayout, false))
        return;

    widestItem = 0;

    if (rootItem != nullptr)
        updatePositions (*rootItem, 0);
}

/** Returns where the next row begins. */
int KTreeView::updatePositions (KTreeViewItem& item, int y)
{
    juce::NullCheckedInvocation::invoke (onLayOutItem, item);
    widestItem = std::max (widestItem, item.itemWidth);

    const auto hasRow = rootItemVisible || &item != rootItem.get();
    item.row = hasRow ? (int) rows.size() : -1;
    item.y = hasRow ? y : y - item.itemHeight;

    if (hasRow)
        rows.push_back (&item);

    auto bottom = item.y + item.itemHeight;

    if (item.isOpen())
        for (const auto& child : item.children)
            bottom = updatePositions (*child, bottom);

    item.totalHeight = bottom - item.y;
    return bottom;
}

/** The first row that reaches below this height, or the number of rows if none does. */
int KTreeView::findRowAt (int contentY)
{
    const auto all = getAllVisibleItems();
    const auto endsAbove = [contentY] (const KTreeViewItem* item) { return item->y + item->itemHeight <= contentY; };

    return (int) (std::ranges::partition_point (all, endsAbove) - all.begin());
}

void KTreeView::recalculatePositions()
{
    constexpr auto rightMargin = 50;

    layOutRowsIfNeeded();

    if (rootItem != nullptr)
        content->setSize (std::max (viewport->getMaximumVisibleWidth(), widestItem + rightMargin),
                          rootItem->y + rootItem->totalHeight);
    else
        content->setSize (0, 0);

    content->updateComponents (getItemsInViewportArea());
    repaint();
}

KTreeView::Rows KTreeView::getItemsInViewportArea()
{
    constexpr auto spareRows = 2;

    const auto top = viewport->getViewPositionY();
    const auto first = std::max (0, findRowAt (top) - spareRows);
    const auto end = std::min (getNumRowsInTree(), findRowAt (top + viewport->getHeight()) + 1 + spareRows);

    return getAllVisibleItems().subspan ((size_t) first, (size_t) (end - first));
}

//==============================================================================
KTreeViewItem* KTreeView::getItemOnRow (int row)
{
    return juce::isPositiveAndBelow (row, getNumRowsInTree()) ? rows[(size_t) row] : nullptr;
}

int KTreeView::getRowNumberInTree (const KTreeViewItem& item)
{
    layOutRowsIfNeeded();
    return item.getDeepestOpenParentItem().row;
}

KTreeViewItem* KTreeView::getItemAt (int y)
{
    const auto contentY = y + viewport->getViewPositionY();
    return contentY >= 0 ? getItemOnRow (findRowAt (contentY)) : nullptr;
}

KTreeView::ItemComponent* KTreeView::getItemComponent (const KTreeViewItem* item) const
{
    return content->getRowOf (item);
}

juce::Viewport& KTreeView::getViewport() const noexcept
{
    return *viewport;
}

//==============================================================================
void KTreeView::setSelectedItem (KTreeViewItem* item)
{
    selectedItem = item;
    repaint();

    if (auto* handler = getRowHandler (item); handler != nullptr && ! handler->hasFocus (false))
        handler->grabFocus();

    announce (juce::AccessibilityEvent::rowSelectionChanged);
}

/** Rows beyond the ends count as the first and the last. */
void KTreeView::selectRow (int row)
{
    if (auto* item = getItemOnRow (std::min (std::max (row, 0), getNumRowsInTree() - 1)))
    {
        // Scrolled first, so that there is a row to take the accessibility focus.
        scrollToKeepItemVisible (item);
        item->setSelected (true);
    }
}

void KTreeView::moveSelectedRow (int delta)
{
    selectRow ((selectedItem != nullptr ? getRowNumberInTree (*selectedItem) : 0) + delta);
}

void KTreeView::moveByPages (int pages)
{
    if (selectedItem == nullptr || pages == 0)
        return;

    const auto from = selectedItem->getDeepestOpenParentItem().getItemPosition (false);
    const auto targetY = from.getY() + pages * (getHeight() - from.getHeight());
    const auto row = getRowNumberInTree (*selectedItem);

    // The first row whose top has reached the target, and at least the next one.
    selectRow (pages < 0 ? std::min (row - 1, findRowAt (targetY)) : std::max (row, findRowAt (targetY - 1)) + 1);
}

bool KTreeView::toggleOpenSelectedItem()
{
    if (selectedItem == nullptr || ! selectedItem->mightContainSubItems())
        return false;

    selectedItem->setOpen (! selectedItem->isOpen());
    return true;
}

void KTreeView::scrollToKeepItemVisible (const KTreeViewItem* item)
{
    if (item == nullptr || item->owner != this)
        return;

    recalculatePositions();

    const auto& shown = item->getDeepestOpenParentItem();
    const auto view = viewport->getViewArea();

    if (shown.y < view.getY())
        viewport->setViewPosition (view.getX(), shown.y);
    else if (shown.y + shown.itemHeight > view.getBottom())
        viewport->setViewPosition (view.getX(), shown.y + shown.itemHeight - view.getHeight());
}

//==============================================================================
void KTreeView::paintOverChildren (juce::Graphics& g)
{
    BrowserStyle::paintPaneOutline (g, *this, theme);
}

void KTreeView::resized()
{
    updateVisibleItems();
    viewport->setBounds (getLocalBounds());
}

void KTreeView::colourChanged()
{
    setOpaque (findColour (backgroundColourId).isOpaque());
    repaint();
}

bool KTreeView::keyPressed (const juce::KeyPress& key)
{
    return onKey == nullptr || onKey (key);
}

std::unique_ptr<juce::AccessibilityHandler> KTreeView::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler> (
        *this, juce::AccessibilityRole::tree, juce::AccessibilityActions(),
        juce::AccessibilityHandler::Interfaces (std::make_unique<TableInterface> (*this)));
}

juce::AccessibilityHandler* KTreeView::getRowHandler (const KTreeViewItem* item) const
{
    auto* row = getItemComponent (item);
    return row != nullptr ? row->getAccessibilityHandler() : nullptr;
}

void KTreeView::announce (juce::AccessibilityEvent event)
{
    if (const auto* handler = getAccessibilityHandler())
        handler->notifyAccessibilityEvent (event);
}
