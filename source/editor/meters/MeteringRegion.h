#pragma once

#include "editor/meters/GRStrip.h"
#include "editor/meters/InputMeter.h"
#include "editor/meters/LoudnessPanel.h"

/** The middle of the window: the three meters, side by side. */
class MeteringRegion final : public ThemedComponent
{
public:
    explicit MeteringRegion (PhosphorTheme&);

    void setHelpCallback (const HelpCallback&);

    void paint (juce::Graphics&) override;
    void resized() override;

    InputMeter inputMeter { theme };
    GRStrip grStrip { theme };
    LoudnessPanel loudnessPanel { theme };
};
