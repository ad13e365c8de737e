#pragma once

#include "presets/ButtonLAF.h"

/** A button of the browser, together with the look-and-feel that each has to itself. */
class BrowserButton final : public juce::ToggleButton
{
public:
    /** A button with a caption. */
    explicit BrowserButton (const juce::String& caption = {}) : BrowserButton (LAFs::ButtonLAF::text, caption) {}

    /** An arrow, whose name only assistive technology tells. */
    BrowserButton (LAFs::ButtonLAF::Mode mode, const juce::String& caption) : ToggleButton (caption), look (mode)
    {
        look.momentary = mode != LAFs::ButtonLAF::text;
        look.track (this);
        setLookAndFeel (&look);
    }

    ~BrowserButton() override { setLookAndFeel (nullptr); }

    void setTheme (const PhosphorTheme* theme) { look.theme = theme; }
    void resized() override { look.setGeometry ((float) getWidth(), (float) getHeight()); }

private:
    LAFs::ButtonLAF look;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrowserButton)
};
