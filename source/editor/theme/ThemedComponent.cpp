/*
 * Ties the component's registration with the theme to its own lifetime, so that the theme never
 * notifies a destroyed component, and draws text in the theme's font.
 */
#include "editor/theme/ThemedComponent.h"

ThemedComponent::ThemedComponent (PhosphorTheme& themeToUse) : theme (themeToUse)
{
    theme.addListener (this);
}

ThemedComponent::~ThemedComponent()
{
    theme.removeListener (this);
}

void ThemedComponent::drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                                const TextStyle& style) const
{
    g.setColour (glow (style.level));
    g.setFont (theme.getFont (style.size));
    g.drawText (text, area, style.justification, false);
}
