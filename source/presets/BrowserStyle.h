#pragma once

#include "editor/theme/PhosphorTheme.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** What the browser's widgets share in their looks. They are built before they have a theme, so it may be null. */
namespace BrowserStyle
{
/** White without a theme. */
juce::Colour getColour (const PhosphorTheme*, float level);

juce::Colour getTextColour (const PhosphorTheme*);
juce::Colour getLineColour (const PhosphorTheme*);
juce::Font getFont (const PhosphorTheme*, float height);

/** The outline of the tree and of the list, which is open to the right. */
void paintPaneOutline (juce::Graphics&, const juce::Component& pane, const PhosphorTheme*);

void colourScrollBars (juce::Viewport&, const PhosphorTheme&);

/** A share of a length in whole pixels, rounded down. */
constexpr int share (float proportion, int length) noexcept
{
    return (int) (proportion * (float) length);
}
} // namespace BrowserStyle
