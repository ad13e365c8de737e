#pragma once

#include "presets/BrowserButton.h"

/** What the panels that pop up over the browser share: a frame with a confirm and a cancel button. Built hidden. */
class InlinePanel : public juce::Component
{
public:
    virtual void setTheme (const PhosphorTheme*);

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Without one, cancelling hides the panel. With one, that is the owner's to do, as it is after confirming. */
    std::function<void()> onCancel;

    BrowserButton confirmButton, cancelButton;

protected:
    InlinePanel();

    /** The panels share one place, and the last one asked for is the one to answer. */
    void showInFront();

    void confirm();
    void cancel();

    /** An area given in shares of the panel's width and height. */
    juce::Rectangle<int> getShare (float x, float y, float width, float height) const;

    const PhosphorTheme* theme = nullptr;

private:
    virtual void confirmed() = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InlinePanel)
};
