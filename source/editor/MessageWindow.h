#pragma once

#include "editor/theme/PhosphorTheme.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A message in a window of its own, which blocks nothing and may outlive the editor that showed it.
    It owns itself: it goes when the user closes it or, at the latest, when the plug-in is unloaded.
*/
class MessageWindow final : public juce::DialogWindow, private juce::DeletedAtShutdown
{
public:
    /** Takes the theme's colours, and keeps no reference to it. */
    static void show (const juce::String& title, const juce::String& message, const PhosphorTheme&);

    void closeButtonPressed() override;

private:
    MessageWindow (const juce::String& title, const juce::String& message, const PhosphorTheme&);

    bool escapeKeyPressed() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MessageWindow)
};
