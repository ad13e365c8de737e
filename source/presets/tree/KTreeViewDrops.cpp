#include "presets/tree/InsertPointHighlight.h"
#include "presets/tree/KTreeView.h"
#include "presets/tree/TargetGroupHighlight.h"

namespace
{
using Drag = juce::DragAndDropTarget::SourceDetails;

bool wants (const KTreeViewItem& item, const juce::StringArray& files, const Drag& drag)
{
    return files.isEmpty() ? item.isInterestedInDragSource (drag) : item.isInterestedInFileDrag (files);
}

bool showsChildren (const KTreeViewItem& item)
{
    return item.isOpen() && item.getNumSubItems() > 0;
}

bool isInMiddleHalf (juce::Rectangle<int> area, int y)
{
    const auto quarter = area.getHeight() / 4;
    return y > area.getY() + quarter && y < area.getBottom() - quarter;
}

/** The gap below the last row of a folder is also the gap below that folder. How far left the pointer is decides. */
const KTreeViewItem& findItemEndingHere (const KTreeViewItem& item, int x)
{
    const auto* parent = item.getParentItem();

    if (item.isLastOfSiblings() && parent != nullptr && parent->getParentItem() != nullptr
        && x <= item.getItemPosition (true).getX())
        return findItemEndingHere (*parent, x);

    return item;
}
} // namespace

KTreeView::InsertPoint KTreeView::findInsertPoint (const juce::StringArray& files, const SourceDetails& drag)
{
    const auto atEndOf = [this] (KTreeViewItem& item, int index) -> InsertPoint {
        return { item.getItemPosition (true).getBottomLeft().translated (getIndentSize(), 0), &item, index };
    };

    const auto mouse = drag.localPosition;
    auto* item = getItemAt (mouse.y);

    if (item == nullptr)
        return rootItem != nullptr ? atEndOf (*rootItem, rootItem->getNumSubItems()) : InsertPoint();

    const auto area = item->getItemPosition (true);

    if (! showsChildren (*item) && isInMiddleHalf (area, mouse.y) && wants (*item, files, drag))
        return atEndOf (*item, 0);

    if (mouse.y <= area.getCentreY())
        return { area.getPosition(), item->getParentItem(), item->getIndexInParent() };

    const auto& above = findItemEndingHere (*item, mouse.x);

    return { { above.getItemPosition (true).getX(), area.getY() + item->itemHeight },
             above.getParentItem(),
             above.getIndexInParent() + 1 };
}

void KTreeView::fileDragMove (const juce::StringArray& files, int x, int y)
{
    handleDrag (files, { {}, this, { x, y } });
}

void KTreeView::filesDropped (const juce::StringArray& files, int x, int y)
{
    handleDrop (files, { {}, this, { x, y } });
}

void KTreeView::handleDrag (const juce::StringArray& files, const SourceDetails& drag)
{
    constexpr auto scrollBorder = 20, maxScrollStep = 10;
    getViewport().autoScroll (drag.localPosition.x, drag.localPosition.y, scrollBorder, maxScrollStep);

    if (const auto point = findInsertPoint (files, drag); point.target != nullptr && wants (*point.target, files, drag))
        showDragHighlight (point);
    else
        hideDragHighlight();
}

void KTreeView::handleDrop (const juce::StringArray& files, const SourceDetails& drag)
{
    hideDragHighlight();

    const auto point = findInsertPoint (files, drag);
    auto* target = point.target != nullptr ? point.target : rootItem.get();

    if (target == nullptr || ! wants (*target, files, drag))
        return;

    if (files.isEmpty())
        target->itemDropped (drag);
    else
        target->filesDropped (files);
}

void KTreeView::showDragHighlight (const InsertPoint& point)
{
    // The drag is repeated while the pointer rests, so that the tree goes on scrolling.
    constexpr auto repeatIntervalMs = 100;
    beginDragAutoRepeat (repeatIntervalMs);

    if (insertPointHighlight == nullptr)
    {
        insertPointHighlight = std::make_unique<InsertPointHighlight>();
        targetGroupHighlight = std::make_unique<TargetGroupHighlight>();
        addAndMakeVisible (*insertPointHighlight);
        addAndMakeVisible (*targetGroupHighlight);
    }

    insertPointHighlight->stretch (point.position, getViewport().getViewWidth());
    targetGroupHighlight->setBounds (point.target->getItemPosition (true).withHeight (point.target->itemHeight));
}

void KTreeView::hideDragHighlight()
{
    insertPointHighlight.reset();
    targetGroupHighlight.reset();
}
