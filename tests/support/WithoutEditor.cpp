/*
 * Gives the processor no editor, so it links without interface code.
 */
#include "engine/PluginProcessor.h"

bool PluginProcessor::hasEditor() const
{
    return false;
}

juce::AudioProcessorEditor* PluginProcessor::createEditor()
{
    return nullptr;
}
