/*
 * Supplies the plug-in's processor to the host and the processor's editor on request; the caller
 * owns the object returned.
 */
#include "editor/PluginEditor.h"
#include "engine/PluginProcessor.h"

bool PluginProcessor::hasEditor() const
{
    return true;
}

juce::AudioProcessorEditor* PluginProcessor::createEditor()
{
    return new PluginEditor (*this);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new PluginProcessor();
}
