#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Audio as libebur128 reads it: a second opinion that shares nothing with our own meters. */
struct Measurement
{
    double integratedLufs = 0.0, rangeLu = 0.0, truePeakDbtp = 0.0;
};

/** Throws if the library refuses the sample rate or the number of channels. */
Measurement measure (const juce::AudioBuffer<double>&, const juce::AudioChannelSet&, double sampleRate);
