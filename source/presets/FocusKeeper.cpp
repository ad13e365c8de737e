/*
 * Notes which component has the focus at each press and release of the mouse, and gives the focus
 * back to it from an asynchronous callback.
 */
#include "presets/FocusKeeper.h"

FocusKeeper::FocusKeeper (juce::Component& componentToWatch) : watched (componentToWatch)
{
    watched.addMouseListener (this, true);
}

FocusKeeper::~FocusKeeper()
{
    watched.removeMouseListener (this);
}

void FocusKeeper::rememberFocus()
{
    focused = juce::Component::getCurrentlyFocusedComponent();
    triggerAsyncUpdate();
}

void FocusKeeper::handleAsyncUpdate()
{
    // A component deleted in the meantime has become null here, and isParentOf() is false for
    // null, which ends the test before anything is dereferenced.
    if (watched.isParentOf (focused) && focused->isShowing() && ! focused->isCurrentlyBlockedByAnotherModalComponent())
        focused->grabKeyboardFocus();
}
