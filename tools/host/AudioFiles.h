#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

struct Recording
{
    juce::AudioBuffer<double> audio;
    juce::AudioChannelSet layout;
    double sampleRate = 0.0;
};

Recording readAudioFile (const juce::File&);

/** Writes 32-bit floats. If that throws, the file is as it was. */
void writeWavFile (const Recording&, const juce::File&);
