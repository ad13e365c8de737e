#include "presets/tree/ItemComponent.h"

#include "presets/tree/ItemAccessibilityHandler.h"

void KTreeView::ItemComponent::mouseMove (const juce::MouseEvent& event)
{
    setMouseIsOverButton (isOnButton (event.getPosition()));
}

void KTreeView::ItemComponent::mouseExit (const juce::MouseEvent&)
{
    setMouseIsOverButton (false);
}

void KTreeView::ItemComponent::setMouseIsOverButton (bool isOver)
{
    if (std::exchange (mouseIsOverButton, isOver) != isOver)
        repaint();
}

void KTreeView::ItemComponent::mouseDown (const juce::MouseEvent& event)
{
    isDragging = false;
    setViewportIgnoreDragFlag (false);

    if (! isEnabled())
        return;

    if (isOnName (event.getPosition()))
        item.itemClicked();
    else if (isOnButton (event.getPosition()))
        item.setOpen (! item.isOpen());
}

void KTreeView::ItemComponent::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (isEnabled() && event.getNumberOfClicks() != 3 && isOnName (event.getPosition()))
        item.itemDoubleClicked();
}

void KTreeView::ItemComponent::mouseDrag (const juce::MouseEvent& event)
{
    constexpr auto maxClickDistance = 4;

    if (! isEnabled() || isDragging || event.mouseWasClicked() || event.mods.isPopupMenu()
        || event.getDistanceFromDragStart() <= maxClickDistance)
        return;

    isDragging = true;

    if (isOnName (event.getMouseDownPosition()))
        startDragging (event);
}

void KTreeView::ItemComponent::startDragging (const juce::MouseEvent& event)
{
    constexpr auto oversampling = 2.0f, imageOpacity = 0.6f;

    const auto description = item.getDragSourceDescription();
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);

    if (description.isVoid() || container == nullptr)
        return;

    const juce::Rectangle name (item.getIndentX(), 0, item.itemWidth, getHeight());
    const auto offset = name.getPosition() - event.getPosition();

    auto image = createComponentSnapshot (name, true, oversampling * getApproximateScaleFactorForComponent (this));
    image.multiplyAllAlphas (imageOpacity);

    // Under a finger, the same gesture would also scroll the tree.
    setViewportIgnoreDragFlag (true);
    container->startDragging (description, &tree, { image, oversampling }, true, &offset, &event.source);
}

std::unique_ptr<juce::AccessibilityHandler> KTreeView::ItemComponent::createAccessibilityHandler()
{
    return std::make_unique<ItemAccessibilityHandler> (*this);
}
