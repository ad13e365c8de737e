#pragma once

#include "editor/ABSlotStore.h"
#include "editor/controls/SkyTauSlider.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The buttons below the knobs: A, B and copy on the left, Match and Bypass on the right. */
class UtilityRow final : public ThemedComponent
{
public:
    /** An outlined caption that fills with light when it is on. In UtilityRowButton.cpp. */
    class PhosphorButton final : public juce::TextButton, private juce::Timer
    {
    public:
        PhosphorButton (const PhosphorTheme&, const juce::String& caption);
        ~PhosphorButton() override { stopTimer(); }

        /** A flashing button pulses twice a second. */
        void setFlashing (bool);

        void paintButton (juce::Graphics&, bool highlighted, bool down) override;

    private:
        void timerCallback() override { repaint(); }

        const PhosphorTheme& theme;
        bool flashing = false;
    };

    UtilityRow (PhosphorTheme&, juce::AudioProcessorValueTreeState&, ABSlotStore&);
    ~UtilityRow() override;

    /** Doesn't call onSkyTauChanged. */
    void setSkyTauValue (float seconds) { skyTauSlider.setValue (seconds); }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;

    std::function<void (float)> onSkyTauChanged;
    std::function<void()> onOpenPresetBrowser;

    /** A prototyping control: wired up, but not put on show. */
    SkyTauSlider skyTauSlider { theme, SkyTauSlider::defaultSeconds };

    PhosphorButton aButton { theme, "A" }, bButton { theme, "B" }, copyButton { theme, {} };
    PhosphorButton matchButton { theme, u8"≈ MATCH" }, bypassButton { theme, "BYPASS" };

private:
    void connectToStore (PhosphorButton&, void (ABSlotStore::*action)());
    void refreshABButtons();
    juce::String getHelpTextFor (const juce::Component*) const;

    ABSlotStore& store;
    const std::array<PhosphorButton*, 5> buttons { &aButton, &bButton, &copyButton, &matchButton, &bypassButton };
    juce::AudioProcessorValueTreeState::ButtonAttachment bypassAttachment, matchAttachment;
};
