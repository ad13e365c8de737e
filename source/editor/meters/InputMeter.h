/*
 * Stores two channels' levels and held peaks for drawing. setLevels and setPeakHolds only store
 * what they are given and ask for no repaint. pullLevels is handed the meter itself, so whoever
 * fills it in can call those setters from there, and onResetHold says by its bool which of the two
 * holds is meant.
 */
#pragma once

#include "editor/Readouts.h"
#include "editor/theme/ThemedComponent.h"

/** Two bars for the first two input channels, each with a held peak that a click resets. */
class InputMeter final : public ThemedComponent, public juce::Timer
{
public:
    explicit InputMeter (PhosphorTheme&);
    ~InputMeter() override { stopTimer(); }

    void setLevels (float firstDb, float secondDb) noexcept { levelDb = { firstDb, secondDb }; }
    void setPeakHolds (float firstDb, float secondDb) noexcept { holdDb = { firstDb, secondDb }; }

    std::array<float, 2> getLevels() const noexcept { return levelDb; }
    std::array<float, 2> getPeakHolds() const noexcept { return holdDb; }

    void timerCallback() override;
    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

    std::function<void (InputMeter&)> pullLevels;
    std::function<void (bool second)> onResetHold;

private:
    juce::Rectangle<int> getBarArea (size_t channel) const;
    std::optional<size_t> getHoldZoneAt (juce::Point<float>) const;

    void paintTitle (juce::Graphics&) const;
    void paintBar (juce::Graphics&, size_t channel) const;
    void paintTexts (juce::Graphics&, size_t channel, double nowMs) const;

    /* holdDb is initialised as a copy of levelDb, so levelDb must stay declared before it. Both
       then start at silenceDb. */
    std::array<float, 2> levelDb { silenceDb, silenceDb }, holdDb { levelDb };
    std::array<double, 2> flashUntilMs {};
};
