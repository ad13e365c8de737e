#pragma once

#include "presets/BrowserStyle.h"

/** The list of presets: see-through, and with no keys of its own. */
class KListBox final : public juce::ListBox
{
public:
    explicit KListBox (const juce::String& name) : ListBox (name) {}

    void paint (juce::Graphics&) override {}
    void paintOverChildren (juce::Graphics& g) override { BrowserStyle::paintPaneOutline (g, *this, theme); }

    bool keyPressed (const juce::KeyPress& key) override { return onKey == nullptr || onKey (key); }

    /** Gets every key. Only one for which it returns false goes any further. */
    std::function<bool (const juce::KeyPress&)> onKey;

    const PhosphorTheme* theme = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KListBox)
};
