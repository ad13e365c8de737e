/*
 * Ties a knob to the gain parameter and repaints it when the highlight flips, since the level of
 * its value text depends on that flag.
 */
#include "editor/controls/GainKnob.h"

#include "engine/Identifiers.h"

GainKnob::GainKnob (PhosphorTheme& themeToUse, juce::AudioProcessorValueTreeState& state, juce::String captionToShow,
                    juce::String unitToShow, juce::String helpToShow)
    : PhosphorKnob (themeToUse, state, ParameterIds::gain, std::move (captionToShow), std::move (unitToShow),
                    std::move (helpToShow))
{
}

void GainKnob::setHighlighted (bool shouldHighlight)
{
    if (std::exchange (highlighted, shouldHighlight) != shouldHighlight)
        repaint();
}
