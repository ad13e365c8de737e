#include "engine/PluginProcessor.h"

PluginProcessor::PluginProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      // No undo manager: it would keep every automated value for as long as the project is open.
      parameters (*this, nullptr, stateRootType, createParameterLayout())
{
    constexpr auto refusalWatchHz = 20;

    listenToParameters();

    // Under AAX the window does this, when it is first opened on a fresh state.
    if (! isRunningAsAax())
        presetLibrary.loadDefaultPreset (*this);

    setProcessingPrecision (doublePrecision);
    refusalWatch.startTimerHz (refusalWatchHz);
}

PluginProcessor::~PluginProcessor()
{
    refusalWatch.stopTimer();
    stopTimer (modifiedMarkTimerId);

    for (const auto& id : parameterIds)
        parameters.removeParameterListener (id, this);
}

bool PluginProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto input = layout.getMainInputChannelSet();
    return input == layout.getMainOutputChannelSet() && findLayoutName (input) != nullptr;
}

void PluginProcessor::processorLayoutsChanged()
{
    const juce::ScopedLock lock (layoutLock);
    mainInputLayout = getChannelLayoutOfBus (true, 0);
}

juce::AudioChannelSet PluginProcessor::getMainInputLayout() const
{
    const juce::ScopedLock lock (layoutLock);
    return mainInputLayout;
}

juce::String PluginProcessor::getChannelLayoutName() const
{
    const auto layout = getMainInputLayout();

    if (layout.isDisabled())
        return "-";

    if (const auto* name = findLayoutName (layout))
        return name;

    const int numLfe = numLfeChannels;
    return juce::String (layout.size() - numLfe) + "." + juce::String (numLfe) + " (" + juce::String (layout.size())
           + "ch)";
}

bool PluginProcessor::setMeterReference51 (bool requested)
{
    const auto applied = requested && layoutBeyond51;

    meterReference51 = applied;
    setExtraState (applied, ExtraKeys::meterReference51);
    return applied == requested;
}

void PluginProcessor::setSkyReferenceTime (float seconds) noexcept
{
    requestedSkySeconds = seconds;
    skyTimePending = true;
}

PluginProcessor::GainReduction PluginProcessor::readGainReduction() noexcept
{
    const float sustainedDb = grStripLevelDb;

    // Exchanged, not loaded: a peak that lands between two reads must be counted exactly once.
    return { sustainedDb, sustainedDb - grStripGripPeak.exchange (0.0f) };
}
