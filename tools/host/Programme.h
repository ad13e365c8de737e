#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

inline constexpr double programmeTempoBpm = 120.0;

/** Something like a mix, peaking at full scale: drums, bass and chords, in turn four seconds of
    verse and four of louder chorus. The same arguments always give the same audio.
*/
juce::AudioBuffer<double> makeProgramme (int numChannels, double sampleRate, double seconds);
