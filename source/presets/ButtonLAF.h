#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class PhosphorTheme;

namespace LAFs
{
/** Draws one toggle button as a rounded body with its text or an icon, and makes a click on it a short flash. */
class ButtonLAF final : public juce::LookAndFeel_V4, private juce::Button::Listener, private juce::Timer
{
public:
    /** Any other value shows a dot. */
    enum Mode : int
    {
        cross = 1,
        threeBars = 18,
        leftChevron = 21,
        rightChevron = 22,
        text = 33
    };

    explicit ButtonLAF (int modeToShow) : mode (modeToShow) {}
    ~ButtonLAF() override;

    /** Names the button that is turned off again shortly after a click has turned it on. */
    void track (juce::Button*);

    /** The size at which the button was laid out, which scales its corners and its caption. */
    void setGeometry (float /*width*/, float height) { layoutHeight = height; }

    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool shouldDrawButtonAsHighlighted,
                           bool shouldDrawButtonAsDown) override;

    static void drawIcon (juce::Graphics&, juce::Rectangle<float> area, juce::Colour, int iconMode);

    const PhosphorTheme* theme = nullptr;

    /** Lights the button while the mouse is held on it, and not by its toggle state. */
    bool momentary = false;

private:
    struct Palette
    {
        juce::Colour fill, outline, content;
    };

    Palette choosePalette (bool lit, bool highlighted, float opacity) const;
    void drawCaption (juce::Graphics&, juce::Rectangle<float> body, juce::Colour, const juce::String&) const;

    void buttonClicked (juce::Button*) override;
    void timerCallback() override;

    static constexpr int releaseDelayMs = 100;

    const int mode;
    juce::Component::SafePointer<juce::Button> trackedButton;
    float layoutHeight = 90.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonLAF)
};
} // namespace LAFs
