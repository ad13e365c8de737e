#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Keeps the keyboard focus where a click inside a component has put it.

    Some window managers give the keyboard to the host's window at every click. The plug-in's window takes it back,
    but hears of that only after the click, and then returns the focus to whatever had it before.
*/
class FocusKeeper final : private juce::MouseListener, private juce::AsyncUpdater
{
public:
    explicit FocusKeeper (juce::Component& componentToWatch);
    ~FocusKeeper() override;

private:
    void mouseDown (const juce::MouseEvent&) override { rememberFocus(); }
    void mouseUp (const juce::MouseEvent&) override { rememberFocus(); }
    void rememberFocus();
    void handleAsyncUpdate() override;

    juce::Component& watched;
    juce::Component::SafePointer<juce::Component> focused;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FocusKeeper)
};
