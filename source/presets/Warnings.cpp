#include "presets/Warnings.h"

#include <juce_gui_basics/juce_gui_basics.h>

void Warning::show() const
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, title, text);
}
