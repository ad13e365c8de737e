#pragma once

#include "editor/controls/PhosphorKnob.h"

/** The Foresight knob, which marks on its dial the value that suits the host's tempo. */
class ForesightKnob final : public PhosphorKnob
{
public:
    ForesightKnob (PhosphorTheme&, juce::AudioProcessorValueTreeState&, juce::String caption, juce::String unit,
                   juce::String helpText);

    void setHostTempo (std::optional<double> beatsPerMinute);

    /** Where a tempo lies on the knob's scale of 0 to 100, or -1 if it isn't a tempo. */
    static double getTempoMarkerValue (double beatsPerMinute);

    void paint (juce::Graphics&) override;

private:
    static float valueToAngle (double value);
    void paintTempoMarker (juce::Graphics&, double value) const;

    std::optional<double> hostTempo;
};
