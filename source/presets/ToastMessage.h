#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A line of text in a dark box that fades in, stays for a second and fades out. Clicks pass through it. */
class ToastMessage final : public juce::Component, public juce::MultiTimer
{
public:
    enum TimerId
    {
        fadeInTimerId = 6,
        fadeOutTimerId = 7,
        holdTimerId = 8
    };

    ToastMessage();

    void show (const juce::String& message);

    void paintOverChildren (juce::Graphics&) override;
    void timerCallback (int timerId) override;

private:
    void fadeIn();
    void endHold();
    void fadeOut();

    bool active = false;
    float alpha = 0.0f;
    juce::String text;
    juce::Rectangle<int> box;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToastMessage)
};
