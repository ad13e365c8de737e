/*
 * Keeps the knobs as public members, so the extra setters of the gain and foresight knobs can be
 * reached directly.
 */
#pragma once

#include "editor/controls/ForesightKnob.h"
#include "editor/controls/GainKnob.h"

/** The six knobs below the meters. */
class ControlsRow final : public ThemedComponent
{
public:
    ControlsRow (PhosphorTheme&, juce::AudioProcessorValueTreeState&);

    void setHelpCallback (const HelpCallback&);

    void paint (juce::Graphics&) override;
    void resized() override;

    /* Declared ahead of the array below, which only points to them and owns nothing. */
    GainKnob gainKnob;
    PhosphorKnob composureKnob, gripKnob, energyKnob;
    ForesightKnob foresightKnob;
    PhosphorKnob ceilingKnob;

    /** From left to right. */
    const std::array<PhosphorKnob*, 6> knobs { &gainKnob,   &composureKnob, &gripKnob,
                                               &energyKnob, &foresightKnob, &ceilingKnob };
};
