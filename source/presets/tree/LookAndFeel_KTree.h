#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class PhosphorTheme;

/** Draws the tree's open/close buttons as triangles in the theme's colour. */
class LookAndFeel_KTree final : public juce::LookAndFeel_V4
{
public:
    void drawTreeviewPlusMinusBox (juce::Graphics&, const juce::Rectangle<float>& area, juce::Colour background,
                                   bool isOpen, bool isMouseOver) override;

    const PhosphorTheme* theme = nullptr;
};
