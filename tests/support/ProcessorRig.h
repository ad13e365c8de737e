#pragma once

#include "engine/PluginProcessor.h"

/** A processor with the host around it: layout, transport, automation and audio. */
class ProcessorRig : private juce::AudioPlayHead
{
public:
    explicit ProcessorRig (const juce::AudioChannelSet& layout = juce::AudioChannelSet::stereo(),
                           juce::AudioProcessor::WrapperType = juce::AudioProcessor::wrapperType_VST3);

    /** The constructor has done this for 48 kHz and blocks of 512. */
    void prepare (const juce::AudioChannelSet& layout, double newSampleRate, int newBlockSize);

    /** Parameter values in their own units, as a host sets and sees them. */
    void set (const char* parameterId, float value);
    float get (const char* parameterId) const;

    /** Processes the audio in place, in blocks of the prepared size. */
    void process (juce::AudioBuffer<double>&);

    /** Plays a 997 Hz sine of this peak level in every channel, and returns the output. */
    juce::AudioBuffer<double> playTone (double levelDb, double seconds);

    juce::MemoryBlock saveState();
    void restoreState (const juce::MemoryBlock&);

    std::atomic<bool> playing { true };
    std::atomic<double> tempoBpm { 120.0 };
    double sampleRate = 0.0;
    int blockSize = 0;

private:
    juce::Optional<PositionInfo> getPosition() const override;

    const std::unique_ptr<PluginProcessor> owned;

public:
    PluginProcessor& processor = *owned;
};

/** A sine of this peak level in every channel. */
juce::AudioBuffer<double> makeTone (int numChannels, double levelDb, double seconds, double sampleRate = 48000.0,
                                    double frequency = 997.0);
