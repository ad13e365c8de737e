#pragma once

#include "engine/Identifiers.h"
#include "engine/PresetLibrary.h"
#include "engine/dsp/CeilingClipper.h"
#include "engine/dsp/EnergyStage.h"
#include "engine/dsp/GripLimiter.h"
#include "engine/dsp/Oversampler8x.h"
#include "engine/dsp/SkyReferenceLoudness.h"
#include "engine/dsp/StabiliserDrive.h"
#include "engine/metering/InputLevelFollower.h"
#include "engine/metering/LoudnessMeter.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The plug-in as a host sees it, and the owner of all audio state.

    Its jobs have a source file each: PluginProcessor.cpp (the frame), PluginProcessorParameters.cpp,
    PluginProcessorState.cpp and PluginProcessorChain.cpp (the signal's path).
*/
class PluginProcessor final : public juce::AudioProcessor,
                              public juce::AudioProcessorValueTreeState::Listener,
                              public juce::MultiTimer
{
public:
    PluginProcessor();
    ~PluginProcessor() override;

    //==============================================================================
    const juce::String getName() const override { return productName; }
    bool isBusesLayoutSupported (const BusesLayout&) const override;
    bool supportsDoublePrecisionProcessing() const override { return true; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    juce::AudioProcessorParameter* getBypassParameter() const override;

    bool hasEditor() const override;
    juce::AudioProcessorEditor* createEditor() override;

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlock (juce::AudioBuffer<double>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    void processBlockBypassed (juce::AudioBuffer<double>&, juce::MidiBuffer&) override {}

    void parameterChanged (const juce::String& parameterId, float newValue) override;
    void timerCallback (int timerId) override;

    //==============================================================================
    // The state tree. Any thread but the audio thread: each of these takes the state lock.

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** As setStateInformation, but tells whether the block was valid. An invalid one changes nothing. */
    bool restoreState (const void* data, size_t sizeInBytes);

    /** A deep copy of the tree, with the parameters' current values. */
    juce::ValueTree copyState();

    /** Makes a deep copy of the tree the state, and applies its 5.1 reference. Every restore ends here. */
    void replaceState (const juce::ValueTree&);

    /** Tells the message thread that the state has been replaced. The revision counts how often it has. */
    juce::ChangeBroadcaster stateReplaced;
    int getStateRevision() const noexcept { return stateRevision; }

    /** Whether a parameter has changed since the state was last replaced or the modified mark cleared. */
    bool hasEditedParameters() const noexcept { return parametersEdited; }

    /** Whether the state is still as it was built: never replaced, with no parameter changed and no extra set. */
    bool isUntouched() const;

    bool hasExtraState() const;
    void setExtraState (const juce::var& value, const juce::String& key, const juce::String& type = extraType);

    /** The value under a key, or the text "-1" when there is none. */
    juce::var getExtraStateValue (const juce::String& key, const juce::String& type = extraType) const;

    //==============================================================================
    // For the window. Message thread.

    /** Once started, this timer waits until a parameter has been edited, sets the modified mark and stops. */
    static constexpr int modifiedMarkTimerId = 0;

    /** Clears the modified mark, here and in the state, stops its timer and forgets the edits made so far. */
    void clearModifiedMark();

    bool isRunningAsAax() const { return wrapperName.equalsIgnoreCase ("AAX"); }
    juce::String getChannelLayoutName() const;
    bool hasLfeChannel() const noexcept { return numLfeChannels > 0; }

    /** Measures loudness on the 5.1 fold-down. Returns false if the layout has nothing to fold. */
    bool setMeterReference51 (bool requested);

    /** Sets where the sky reference's time constant glides from, as of the next block. */
    void setSkyReferenceTime (float seconds) noexcept;

    struct GainReduction
    {
        float sustainedDb, peakDb;
    };

    /** The stabiliser's gain now, and the lowest that Grip took it to since the last call. */
    GainReduction readGainReduction() noexcept;

    //==============================================================================
    const PresetLibrary presetLibrary;
    const juce::String wrapperName { getWrapperTypeDescription (wrapperType) };
    const juce::String operatingSystemName { juce::SystemStats::getOperatingSystemName() };
    int modifiedMark = 0;

    // The parameters' values as the audio thread reads them. These initial values are their defaults.
    std::atomic<float> gainDb { 0.0f }, composure { 50.0f }, grip { 50.0f }, energy { 50.0f }, foresight { 50.0f },
        ceilingDb { -1.0f }, trimDb { 0.0f }, bypass { 0.0f }, match { 0.0f };

    // In the host's order.
    juce::StringArray parameterIds;
    std::vector<std::atomic<float>*> cachedValues;

    /** For attachments and parameter look-ups. Its tree is reached only through the calls above. */
    juce::AudioProcessorValueTreeState parameters;

    // Published by the audio thread.
    LoudnessMeter meter;
    std::array<std::atomic<float>, 2> inputLevelDb { silenceDb, silenceDb };
    std::atomic<float> stabiliserCutDb { 0.0f }, grStripLevelDb { 0.0f }, grStripGripPeak { 0.0f };
    std::atomic<bool> gainReductionActive { false };
    std::atomic<double> hostTempoBpm { 0.0 };
    std::atomic<bool> meterReference51 { false }, layoutBeyond51 { false };

private:
    using ParameterLayout = juce::AudioProcessorValueTreeState::ParameterLayout;

    ParameterLayout createParameterLayout();
    void addFloatParameter (ParameterLayout&, const char* id, const char* name, std::atomic<float>& cached,
                            juce::Range<float>, juce::String (*toText) (float, int));
    void addBoolParameter (ParameterLayout&, const char* id, const char* name, std::atomic<float>& cached);
    void listenToParameters();
    bool switchMatch (bool on);
    void announceRefusedMatch();

    void processorLayoutsChanged() override;
    juce::AudioChannelSet getMainInputLayout() const;
    void analyseLayout();
    void applyStoredReference();
    void clearPublishedCuts() noexcept;

    template <typename Sample>
    void processInSlices (juce::AudioBuffer<Sample>&);
    void followTransport();
    void takeRequests() noexcept;
    void processBlockInternal (Block) noexcept;
    void updateInputMeter (Block) noexcept;
    void limit (Block) noexcept;
    void publishGainReduction (float stabiliserCut, float gripCut, int numSamples) noexcept;
    void measureOutput (Block, bool use51) noexcept;
    Block fold (Block, juce::AudioBuffer<double>& storage) const noexcept;

    juce::CriticalSection stateLock;
    juce::UndoManager undoManager;
    std::atomic<bool> parametersEdited { false };
    std::atomic<int> stateRevision { 0 };

    std::atomic<bool> matchRefused { false };
    juce::TimedCallback refusalWatch { [this] { announceRefusedMatch(); } };

    std::atomic<float> requestedSkySeconds { 1.0f };
    std::atomic<bool> skyTimePending { false };

    // A copy for the window, since the host may change the bus itself on any thread.
    juce::CriticalSection layoutLock;
    juce::AudioChannelSet mainInputLayout { getChannelLayoutOfBus (true, 0) };
    std::atomic<int> numLfeChannels { 0 };

    // The audio thread's own.
    ChannelLists channelLists;
    ChannelRoleMap channelRoles;
    juce::AudioBuffer<double> doubleBuffer, inputFold51, outputFold51;
    std::vector<double> linkedPeaks, cutsDb;

    Oversampler8x oversampler;
    GripLimiter gripLimiter;
    StabiliserDrive stabiliser;
    CeilingClipper ceilingClipper;
    SkyReferenceLoudness skyReference;
    EnergyStage energyStage;
    InputLevelFollower inputLevel;

    bool wasPlaying = false;
    int indicatorHoldSamples = 0, indicatorCountdown = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginProcessor)
};
