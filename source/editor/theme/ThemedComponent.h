#pragma once

#include "editor/theme/PhosphorTheme.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Tells the window's help line what is under the pointer. An empty text means nothing is. */
using HelpCallback = std::function<void (const juce::String&)>;

/** A component that is drawn in the theme, and repaints when the theme changes. The theme must outlive it. */
class ThemedComponent : public juce::Component, public PhosphorTheme::Listener
{
public:
    explicit ThemedComponent (PhosphorTheme&);
    ~ThemedComponent() override;

    void themeChanged() override { repaint(); }

    /** Takes back whatever help was shown. */
    void mouseExit (const juce::MouseEvent&) override { showHelp ({}); }

    HelpCallback onHelpText;

protected:
    struct TextStyle
    {
        float level, size;
        juce::Justification justification = juce::Justification::centred;

        TextStyle withLevel (float newLevel) const { return { newLevel, size, justification }; }
    };

    void showHelp (const juce::String& text) const { juce::NullCheckedInvocation::invoke (onHelpText, text); }

    juce::Colour glow (float level) const noexcept { return theme.getColourForLevel (level); }

    /** One line, cut off without an ellipsis where it doesn't fit. */
    void drawText (juce::Graphics&, const juce::String&, juce::Rectangle<int> area, const TextStyle&) const;

    PhosphorTheme& theme;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ThemedComponent)
};
