#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look of the fields that names are typed into. */
class TreeEditorLAF final : public juce::LookAndFeel_V4
{
public:
    void fillTextEditorBackground (juce::Graphics& g, int /*width*/, int /*height*/, juce::TextEditor&) override
    {
        constexpr juce::uint8 alpha = 0x4c;
        g.fillAll (juce::Colours::black.withAlpha (alpha));
    }
};
