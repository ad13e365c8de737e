/*
 * Plays the host for one PluginProcessor: it creates the processor, fixes its layout, rate and
 * block size, and feeds it audio, parameter values and saved state. The constructor prepares the
 * rig, and calling prepare again changes the format. The rate and block size stored there decide
 * how long a tone gets and how process cuts its audio. The processor reads transport through
 * getPosition, since the rig is its play head.
 */
#include "support/ProcessorRig.h"

namespace
{
std::unique_ptr<PluginProcessor> createProcessor (juce::AudioProcessor::WrapperType wrapperType)
{
    // The AudioProcessor constructor picks up this type, so it is set just before construction and
    // put back right after.
    juce::AudioProcessor::setTypeOfNextNewPlugin (wrapperType);
    auto processor = std::make_unique<PluginProcessor>();
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    return processor;
}
} // namespace

ProcessorRig::ProcessorRig (const juce::AudioChannelSet& layout, juce::AudioProcessor::WrapperType wrapperType)
    : owned (createProcessor (wrapperType))
{
    processor.setPlayHead (this);
    prepare (layout, 48000.0, 512);
}

void ProcessorRig::prepare (const juce::AudioChannelSet& layout, double newSampleRate, int newBlockSize)
{
    // One input bus and one output bus get the same layout.
    if (! processor.setBusesLayout ({ { layout }, { layout } }))
        throw std::invalid_argument ("layout refused: " + layout.getDescription().toStdString());

    sampleRate = newSampleRate;
    blockSize = newBlockSize;
    // Calling prepareToPlay directly doesn't store these values in the AudioProcessor base, so
    // they are set first.
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

void ProcessorRig::set (const char* parameterId, float value)
{
    // The id has to be one that the processor's parameters hold.
    auto* parameter = processor.parameters.getParameter (parameterId);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

float ProcessorRig::get (const char* parameterId) const
{
    const auto* parameter = processor.parameters.getParameter (parameterId);
    return parameter->convertFrom0to1 (parameter->getValue());
}

void ProcessorRig::process (juce::AudioBuffer<double>& audio)
{
    juce::MidiBuffer midi;

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        // The block refers to the caller's samples, so nothing is copied back. With blocks of 512,
        // 1200 samples go through as 512, 512 and 176.
        juce::AudioBuffer<double> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                         std::min (blockSize, audio.getNumSamples() - start));
        processor.processBlock (block, midi);
    }
}

juce::AudioBuffer<double> ProcessorRig::playTone (double levelDb, double seconds)
{
    auto audio = makeTone (processor.getTotalNumInputChannels(), levelDb, seconds, sampleRate);
    process (audio);
    return audio;
}

juce::MemoryBlock ProcessorRig::saveState()
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

void ProcessorRig::restoreState (const juce::MemoryBlock& block)
{
    processor.setStateInformation (block.getData(), (int) block.getSize());
}

juce::Optional<juce::AudioPlayHead::PositionInfo> ProcessorRig::getPosition() const
{
    PositionInfo position;
    position.setIsPlaying (playing);
    position.setBpm (tempoBpm.load());
    return position;
}

juce::AudioBuffer<double> makeTone (int numChannels, double levelDb, double seconds, double sampleRate,
                                    double frequency)
{
    juce::AudioBuffer<double> tone (numChannels, juce::roundToInt (seconds * sampleRate));
    const auto amplitude = std::pow (10.0, levelDb / 20.0);
    const auto radiansPerSample = juce::MathConstants<double>::twoPi * frequency / sampleRate;

    // Only channel 0 is computed, with the phase taken from the index so that no error builds up.
    for (int i = 0; i < tone.getNumSamples(); ++i)
        tone.setSample (0, i, amplitude * std::sin (radiansPerSample * i));

    for (int channel = 1; channel < numChannels; ++channel)
        tone.copyFrom (channel, 0, tone, 0, 0, tone.getNumSamples());

    return tone;
}
