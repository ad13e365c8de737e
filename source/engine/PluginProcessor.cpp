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
    const auto layout = getChannelLayoutOfBus (true, 0);

    {
        const juce::ScopedLock lock (layoutLock);
        mainInputLayout = layout;
    }

    // Not left to prepareToPlay: a window may open before that.
    numLfeChannels = (int) makeChannelLists (layout).lfeChannels.size();
    layoutBeyond51 = hasChannelBeyond51 (layout);
    applyStoredReference();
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

    setExtraState (applied, ExtraKeys::meterReference51);
    applyStoredReference();
    return applied == requested;
}

// A layout with nothing to fold leaves the request in the state, since a host may restore that before the layout.
void PluginProcessor::applyStoredReference()
{
    const juce::ScopedLock lock (stateLock);
    meterReference51 = layoutBeyond51 && (int) getExtraStateValue (ExtraKeys::meterReference51) == 1;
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
