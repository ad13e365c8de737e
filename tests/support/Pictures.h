/*
 * Paints a component into an image without needing a window, so single pixels can be checked.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

inline juce::Image takePicture (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

inline juce::Colour colourAt (juce::Component& component, int x, int y)
{
    return takePicture (component).getPixelAt (x, y);
}
