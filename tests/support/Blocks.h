#pragma once

#include "engine/dsp/Block.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** What the oversampler's filters do to the level of the test tone. */
inline constexpr double toneDroopDb = -0.067;

inline Block blockOf (juce::AudioBuffer<double>& audio)
{
    return { audio.getArrayOfWritePointers(), audio.getNumChannels(), (size_t) audio.getNumSamples() };
}

inline juce::AudioBuffer<double> makeConstant (int numChannels, int numSamples, double value)
{
    juce::AudioBuffer<double> audio (numChannels, numSamples);

    for (int channel = 0; channel < numChannels; ++channel)
        std::fill_n (audio.getWritePointer (channel), numSamples, value);

    return audio;
}

inline double levelOf (double db)
{
    return std::pow (10.0, db / 20.0);
}

inline double dbOf (double level)
{
    return 20.0 * std::log10 (level);
}

/** The rms level of the first channel's last tenth of a second, at 48 kHz. */
inline double finalLevelDb (const juce::AudioBuffer<double>& audio)
{
    return dbOf (audio.getRMSLevel (0, audio.getNumSamples() - 4800, 4800));
}

template <typename Sample>
bool isFinite (const juce::AudioBuffer<Sample>& audio)
{
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            if (! std::isfinite (audio.getSample (channel, i)))
                return false;

    return true;
}
