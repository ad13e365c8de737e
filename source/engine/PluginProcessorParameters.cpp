#include "engine/PluginProcessor.h"

namespace
{
constexpr auto versionHint = 1;

juce::String decibelText (float value, int)
{
    // What the steps of 0.1 leave of a zero would show as "-0.0".
    const auto isZero = value > -0.00001 && value < 0.000001;
    return juce::String (isZero ? 0.0 : (double) value, 1) + " dB";
}

juce::String plainText (float value, int)
{
    return juce::String (value);
}

juce::String switchText (bool on, int)
{
    return on ? "ON" : "OFF";
}

float numberFromText (const juce::String& text)
{
    const auto number = text.getFloatValue();
    return std::isnan (number) ? 0.0f : number;
}

bool switchFromText (const juce::String& text)
{
    return text.trim().equalsIgnoreCase ("ON") || numberFromText (text) != 0.0f;
}
} // namespace

PluginProcessor::ParameterLayout PluginProcessor::createParameterLayout()
{
    const juce::Range percent (0.0f, 100.0f);
    ParameterLayout layout;

    addFloatParameter (layout, ParameterIds::gain, "Gain", gainDb, { -12.0f, 12.0f }, decibelText);
    addFloatParameter (layout, ParameterIds::composure, "Composure", composure, percent, plainText);
    addFloatParameter (layout, ParameterIds::grip, "Grip", grip, percent, plainText);
    addFloatParameter (layout, ParameterIds::energy, "Energy", energy, percent, plainText);
    addFloatParameter (layout, ParameterIds::foresight, "Foresight", foresight, percent, plainText);
    addFloatParameter (layout, ParameterIds::ceiling, "Ceiling", ceilingDb, { -24.0f, 0.0f }, decibelText);
    addFloatParameter (layout, ParameterIds::trim, "Trim", trimDb, { -6.0f, 6.0f }, decibelText);
    addBoolParameter (layout, ParameterIds::bypass, "Bypass", bypass);
    addBoolParameter (layout, ParameterIds::match, "Match", match);
    return layout;
}

void PluginProcessor::addFloatParameter (ParameterLayout& layout, const char* id, const char* name,
                                         std::atomic<float>& cached, juce::Range<float> range,
                                         juce::String (*toText) (float, int))
{
    constexpr auto interval = 0.1f;

    parameterIds.add (id);
    cachedValues.push_back (&cached);
    layout.add (std::make_unique<juce::AudioParameterFloat> (
        juce::ParameterID (id, versionHint), name, juce::NormalisableRange (range, interval), cached.load(),
        juce::AudioParameterFloatAttributes().withStringFromValueFunction (toText).withValueFromStringFunction (
            numberFromText)));
}

void PluginProcessor::addBoolParameter (ParameterLayout& layout, const char* id, const char* name,
                                        std::atomic<float>& cached)
{
    parameterIds.add (id);
    cachedValues.push_back (&cached);
    layout.add (std::make_unique<juce::AudioParameterBool> (juce::ParameterID (id, versionHint), name, cached != 0.0f,
                                                            juce::AudioParameterBoolAttributes()
                                                                .withStringFromValueFunction (switchText)
                                                                .withValueFromStringFunction (switchFromText)));
}

juce::AudioProcessorParameter* PluginProcessor::getBypassParameter() const
{
    return parameters.getParameter (ParameterIds::bypass);
}

void PluginProcessor::listenToParameters()
{
    // A list of listeners allocates when it is first called, and when it is first called from within itself as a
    // refused Match does. Both happen here, while no host is listening, and not at the first automation.
    for (const auto& id : parameterIds)
    {
        auto* parameter = parameters.getParameter (id);
        parameters.addParameterListener (id, this);
        parameter->setValueNotifyingHost (id == ParameterIds::match ? 1.0f : parameter->getValue());
    }

    matchRefused = false;
    parametersEdited = false;
}

void PluginProcessor::parameterChanged (const juce::String& parameterId, float newValue)
{
    const auto index = parameterIds.indexOf (parameterId);

    if (index < 0)
        return;

    auto& cached = *cachedValues[(size_t) index];

    // A range doesn't keep a NaN out, and one would stay in the stabiliser for good.
    if (std::isnan (newValue))
    {
        const auto* parameter = parameters.getParameter (parameterId);
        newValue = parameter->convertFrom0to1 (parameter->getDefaultValue());
    }

    if (&cached == &match)
        newValue = switchMatch (newValue > 0.5f) ? 1.0f : 0.0f;

    if (cached.exchange (newValue) != newValue)
        parametersEdited = true;
}

bool PluginProcessor::switchMatch (bool on)
{
    if (! on)
    {
        meter.clearMatchGains();
        return false;
    }

    // A reset made before now, with no window open to see it, is no reason for the next window to end this Match.
    meter.integratedResetPending = false;

    if (meter.computeMatchGains())
        return true;

    parameters.getParameter (ParameterIds::match)->setValueNotifyingHost (0.0f);
    matchRefused = true;
    return false;
}

// A refusal is made in the middle of the announcement that Match is on. Listeners further down the list
// still hear "on" after it, and the VST3 client doesn't echo to the host at all: so it is said again later,
// from the message thread, because it takes a lock.
void PluginProcessor::announceRefusedMatch()
{
    if (! matchRefused.exchange (false))
        return;

    auto* parameter = parameters.getParameter (ParameterIds::match);
    parameter->sendValueChangedMessageToListeners (parameter->getValue());
}
