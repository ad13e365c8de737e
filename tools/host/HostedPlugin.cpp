/*
 * Loads the built VST3 bundle, prepares it for one layout, rate and precision, and gives access to
 * its parameters by name. Each step of the constructor relies on the one before, and a failure
 * throws. The object is also the plug-in's play head, reporting a transport that plays at a fixed
 * tempo and stays at sample 0.
 */
#include "host/HostedPlugin.h"

#include "host/Failure.h"
#include "host/Programme.h"

HostedPlugin::HostedPlugin (const juce::AudioChannelSet& layout, double sampleRate,
                            juce::AudioProcessor::ProcessingPrecision precision)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, getBundle().getFullPathName());

    if (! descriptions.isEmpty())
        instance = format.createInstanceFromDescription (*descriptions[0], sampleRate, blockSize);

    if (instance == nullptr)
        fail ("can't load " + getBundle().getFullPathName());

    if (! instance->setBusesLayout ({ { layout }, { layout } }))
        fail ("the plug-in refuses the layout " + layout.getDescription().quoted());

    // The play head and the precision are in place before prepareToPlay, so the plug-in can
    // prepare for them.
    instance->setPlayHead (this);
    instance->setProcessingPrecision (precision);
    instance->prepareToPlay (sampleRate, blockSize);
}

juce::File HostedPlugin::getBundle()
{
    return juce::String::fromUTF8 (LUMARO_BUNDLE);
}

juce::AudioProcessorParameter& HostedPlugin::getParameter (const juce::String& name)
{
    // Asking for one character more than the name keeps a longer name from matching when cut:
    // "Mixer" yields "Mixe", not "Mix".
    for (auto* parameter : instance->getParameters())
        if (parameter->getName (name.length() + 1).equalsIgnoreCase (name))
            return *parameter;

    fail ("unknown parameter " + name.quoted());
}

void HostedPlugin::setParameter (const juce::String& name, const juce::String& valueText)
{
    auto& parameter = getParameter (name);

    if (! valueText.containsAnyOf ("0123456789") && ! juce::StringArray { "on", "off" }.contains (valueText, true))
        fail (valueText.quoted() + " is no value for " + name);

    parameter.setValue (parameter.getValueForText (valueText));
}

juce::Optional<juce::AudioPlayHead::PositionInfo> HostedPlugin::getPosition() const
{
    PositionInfo position;
    position.setIsPlaying (true);
    position.setBpm (programmeTempoBpm);
    position.setTimeInSamples (0);
    return position;
}
