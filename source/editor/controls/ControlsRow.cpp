/*
 * Creates the knobs, hands each its parameter through the shared state, and lays them out as equal
 * columns. Whatever concerns all of them loops over the knobs array, whose order is therefore also
 * the order of the columns.
 */
#include "editor/controls/ControlsRow.h"

#include "editor/theme/PhosphorDrawing.h"
#include "engine/Identifiers.h"

// The gain and foresight knobs get no parameter id here, because their own classes supply it.
ControlsRow::ControlsRow (PhosphorTheme& themeToUse, juce::AudioProcessorValueTreeState& state)
    : ThemedComponent (themeToUse),
      gainKnob (theme, state, "GAIN", PhosphorKnob::decibelUnit,
                "Allowed gain for the engine to use while keeping the audio stabilized."),
      composureKnob (theme, state, ParameterIds::composure, "COMPOSURE", {},
                     u8"How steady the limiter holds its reference — Dynamic to Composed", paintComposureIcon),
      gripKnob (theme, state, ParameterIds::grip, "GRIP", {},
                u8"How tightly the limiter holds onto peaks — Loose to Tight", paintGripIcon),
      energyKnob (theme, state, ParameterIds::energy, "ENERGY", {},
                  u8"How alive the output sounds — Calm to Energetic"),
      foresightKnob (theme, state, "FORESIGHT", {}, u8"Look-ahead — lower value, faster response"),
      ceilingKnob (theme, state, ParameterIds::ceiling, "CEILING", PhosphorKnob::decibelUnit,
                   u8"Final true-peak output limit — output should land at this value")
{
    for (auto* knob : knobs)
        addAndMakeVisible (knob);
}

void ControlsRow::setHelpCallback (const HelpCallback& callback)
{
    for (auto* knob : knobs)
        knob->onHelpText = callback;
}

void ControlsRow::paint (juce::Graphics& g)
{
    g.fillAll (theme.getBackgroundColour());
    g.setColour (glow (Glow::faint));
    g.fillRect (getLocalBounds().removeFromTop (1).toFloat());
}

void ControlsRow::resized()
{
    auto area = getLocalBounds();

    // The share is taken from the full width, not from the shrinking area. Integer division can
    // leave up to five pixels empty at the right: a width of 500 gives columns of 83 and 2 spare.
    for (auto* knob : knobs)
        knob->setBounds (area.removeFromLeft (getWidth() / (int) knobs.size()));
}
