#pragma once

#include <juce_core/juce_core.h>

/** The order of the file list: by name, ignoring case.

    Presets of one name stand as an exchange sort would leave them that makes n - 1 whole passes and swaps equal
    neighbours too. That order is worked out here without making the passes.
*/
juce::Array<juce::File> sortPresetNames (const juce::Array<juce::File>& presets);

/** The order of the folder tree: ignoring case, and with runs of digits read as numbers. Gives -1, 0 or 1. */
int naturalCompare (const juce::String& a, const juce::String& b);
