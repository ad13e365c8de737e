/*
 * Shows a message in a heap-allocated window that deletes itself, so callers get no pointer to
 * keep. The close button and the Escape key end in the same deletion.
 */
#include "editor/MessageWindow.h"

void MessageWindow::show (const juce::String& title, const juce::String& message, const PhosphorTheme& theme)
{
    auto* window = new MessageWindow (title, message, theme);
    window->setVisible (true);
    window->toFront (true);
}

MessageWindow::MessageWindow (const juce::String& title, const juce::String& message, const PhosphorTheme& theme)
    : DialogWindow (title, theme.getBackgroundColour(), true)
{
    constexpr auto width = 380, height = 180;

    auto label = std::make_unique<juce::Label> (juce::String(), message);
    label->setJustificationType (juce::Justification::centred);
    label->setColour (juce::Label::textColourId, theme.getColourForLevel (Glow::bright));
    label->setSize (width, height);

    setUsingNativeTitleBar (true);
    // The window takes over the label and fits itself to its 380 by 180, so this must precede the
    // centring, which reads the window's size.
    setContentOwned (label.release(), true);
    centreWithSize (getWidth(), getHeight());
    setAlwaysOnTop (juce::WindowUtils::areThereAnyAlwaysOnTopWindows());
}

void MessageWindow::closeButtonPressed()
{
    // No member may be touched after this, in callers such as escapeKeyPressed() either.
    delete this;
}

bool MessageWindow::escapeKeyPressed()
{
    closeButtonPressed();
    return true;
}
