#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The built bundle, loaded through VST3 and playing. What goes wrong is thrown as a std::runtime_error. */
class HostedPlugin : private juce::AudioPlayHead
{
public:
    static constexpr int blockSize = 512;

    HostedPlugin (const juce::AudioChannelSet& layout, double sampleRate,
                  juce::AudioProcessor::ProcessingPrecision = juce::AudioProcessor::doublePrecision);

    static juce::File getBundle();

    juce::AudioPluginInstance& getInstance() noexcept { return *instance; }
    juce::AudioProcessorParameter& getParameter (const juce::String& name);

    /** Takes a number, or "on" or "off". */
    void setParameter (const juce::String& name, const juce::String& valueText);

    /** Processes the audio in place, and takes the plug-in's latency out again. */
    template <typename Sample>
    void render (juce::AudioBuffer<Sample>& audio)
    {
        const auto length = audio.getNumSamples(), latency = instance->getLatencySamples();
        audio.setSize (audio.getNumChannels(), length + latency, true, true);

        for (int start = 0; start < audio.getNumSamples(); start += blockSize)
        {
            juce::AudioBuffer<Sample> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                             std::min (blockSize, audio.getNumSamples() - start));
            instance->processBlock (block, midi);
        }

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            std::shift_left (audio.getWritePointer (channel), audio.getWritePointer (channel) + length + latency,
                             latency);

        audio.setSize (audio.getNumChannels(), length, true);
    }

private:
    juce::Optional<PositionInfo> getPosition() const override;

    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::MidiBuffer midi;
};
