// Replaces Xlib's default error handler, which exits the process, with one that does nothing.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "host/DisplayErrors.h"

#include <juce_gui_basics/juce_gui_basics.h>

void ignoreDisplayErrors()
{
    juce::XWindowSystem::getInstance();
    juce::X11Symbols::getInstance()->xSetErrorHandler ([] (::Display*, XErrorEvent*) { return 0; });
}
