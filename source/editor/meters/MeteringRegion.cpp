/*
 * Lays out the three meters, gives them a shared background and passes one help callback to them
 * all.
 */
#include "editor/meters/MeteringRegion.h"

MeteringRegion::MeteringRegion (PhosphorTheme& themeToUse) : ThemedComponent (themeToUse)
{
    // So that a meter's tick doesn't paint the window behind it as well.
    setOpaque (true);

    addAndMakeVisible (inputMeter);
    addAndMakeVisible (grStrip);
    addAndMakeVisible (loudnessPanel);
}

void MeteringRegion::setHelpCallback (const HelpCallback& callback)
{
    inputMeter.onHelpText = callback;
    grStrip.onHelpText = callback;
    loudnessPanel.onHelpText = callback;
}

void MeteringRegion::paint (juce::Graphics& g)
{
    // An opaque component must cover its whole area, since nothing behind it is painted.
    g.fillAll (theme.getBackgroundColour());
}

void MeteringRegion::resized()
{
    constexpr auto inputWidth = 80, panelWidth = 200, gap = 8;
    auto area = getLocalBounds();

    inputMeter.setBounds (area.removeFromLeft (inputWidth));
    area.removeFromLeft (gap);
    loudnessPanel.setBounds (area.removeFromRight (panelWidth));
    area.removeFromRight (gap);
    // The strip takes what the fixed widths leave: 304 of 600 pixels.
    grStrip.setBounds (area);
}
