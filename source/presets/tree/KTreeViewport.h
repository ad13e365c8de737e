#pragma once

#include "presets/tree/KTreeView.h"

/** Scrolls the rows. It leaves the keys to the tree, and assistive technology looks through it. */
class KTreeView::KTreeViewport final : public juce::Viewport
{
public:
    KTreeViewport() { setWantsKeyboardFocus (false); }

    bool keyPressed (const juce::KeyPress&) override { return false; }
    void visibleAreaChanged (const juce::Rectangle<int>&) override
    {
        juce::NullCheckedInvocation::invoke (onViewChanged);
    }

    std::function<void()> onViewChanged;

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        return createIgnoredAccessibilityHandler (*this);
    }
};
