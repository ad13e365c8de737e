#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>

/** Brings a label inside the plot and moves it down, clear of those already placed, as far as there is room. */
juce::Rectangle<float> placeMarkerLabel (juce::Rectangle<float> wanted, juce::Rectangle<float> plot,
                                         std::span<const juce::Rectangle<float>> placed);
