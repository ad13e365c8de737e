/*
 * Synthesises a repeatable test mix sample by sample from decaying drum hits, a bass note and a
 * chord. Everything but the noise is a pure function of time, with beats and bars derived from the
 * tempo. The finished buffer is scaled once to full scale.
 */
#include "host/Programme.h"

namespace
{
constexpr auto beatSeconds = 60.0 / programmeTempoBpm, barSeconds = 4.0 * beatSeconds;

double sine (double hertz, double seconds)
{
    return std::sin (juce::MathConstants<double>::twoPi * hertz * seconds);
}

double drums (double time, double noise)
{
    const auto sinceKick = std::fmod (time, beatSeconds);
    // The added beat puts the snare on beats two and four: at 0.5 s the sum is 1.0, which wraps to
    // zero.
    const auto sinceSnare = std::fmod (time + beatSeconds, 2.0 * beatSeconds);
    const auto sinceHat = std::fmod (time, beatSeconds / 2.0);

    const auto kick = sine (50.0 + 60.0 * std::exp (-30.0 * sinceKick), sinceKick) * std::exp (-12.0 * sinceKick);
    return 0.6 * kick + noise * (0.5 * std::exp (-20.0 * sinceSnare) + 0.15 * std::exp (-60.0 * sinceHat) + 0.02);
}

double bassAndChord (double time, int channel)
{
    constexpr std::array rootsHz { 55.0, 44.0, 66.0, 49.0 };

    // Each root lasts one two-second bar, so 5 s picks index 2, 66 Hz.
    const auto root = rootsHz[(size_t) (time / barSeconds) % rootsHz.size()];
    auto sum = 0.25 * sine (root, time);

    // Multiples 4, 5 and 6 form a major triad, and half a hertz per channel makes the sides drift
    // apart.
    for (const auto partial : { 4.0, 5.0, 6.0, 12.0 })
        sum += 0.1 * sine (root * partial + 0.5 * channel, time);

    return sum;
}
} // namespace

juce::AudioBuffer<double> makeProgramme (int numChannels, double sampleRate, double seconds)
{
    juce::AudioBuffer<double> audio (numChannels, juce::roundToInt (seconds * sampleRate));
    // The fixed seed makes the noise repeatable. Channels draw from it in turn, so each gets
    // different noise.
    juce::Random random (38);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        for (int i = 0; i < audio.getNumSamples(); ++i)
        {
            const auto time = i / sampleRate;
            const auto isChorus = (int) (time / (2.0 * barSeconds)) % 2 == 1;
            const auto mix = drums (time, 2.0 * random.nextDouble() - 1.0) + bassAndChord (time, channel);

            audio.setSample (channel, i, isChorus ? mix : 0.6 * mix);
        }
    }

    // One gain from the peak across all channels preserves their balance.
    audio.applyGain (1.0 / audio.getMagnitude (0, audio.getNumSamples()));
    return audio;
}
