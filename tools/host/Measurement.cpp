/*
 * Measures a whole recording in one pass with libebur128 and returns its integrated loudness,
 * loudness range and true peak. Channels are first given their weights from the layout, then the
 * audio is interleaved and fed in, and only then are the results read. The library state lives for
 * a single call, so nothing carries over between measurements.
 */
#include "host/Measurement.h"

#include <ebur128.h>

namespace
{
/** Only the weight matters: none for the LFE, more for the surrounds beside the listener. */
int findWeightClass (juce::AudioChannelSet::ChannelType type)
{
    using Set = juce::AudioChannelSet;

    if (type == Set::LFE)
        return EBUR128_UNUSED;

    const auto isBeside = type == Set::leftSurround || type == Set::rightSurround || type == Set::leftSurroundSide
                          || type == Set::rightSurroundSide;
    // The library weights its left and right surrounds alike, so one constant serves both sides;
    // everything else, rear surrounds included, counts at unity like the centre.
    return isBeside ? EBUR128_LEFT_SURROUND : EBUR128_CENTER;
}
} // namespace

Measurement measure (const juce::AudioBuffer<double>& audio, const juce::AudioChannelSet& layout, double sampleRate)
{
    const auto numChannels = (unsigned) audio.getNumChannels();
    auto* state = ebur128_init (numChannels, (unsigned long) sampleRate,
                                EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK);

    if (state == nullptr)
        throw std::runtime_error ("can't measure audio of this format");

    for (unsigned channel = 0; channel < numChannels; ++channel)
        ebur128_set_channel (state, channel, findWeightClass (layout.getTypeOfChannel ((int) channel)));

    // The library wants interleaved frames, so stereo is stored as L0 R0 L1 R1.
    std::vector<double> frames;

    for (int i = 0; i < audio.getNumSamples(); ++i)
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            frames.push_back (audio.getSample (channel, i));

    ebur128_add_frames_double (state, frames.data(), (size_t) audio.getNumSamples());

    Measurement result;
    ebur128_loudness_global (state, &result.integratedLufs);
    ebur128_loudness_range (state, &result.rangeLu);

    // The loudest channel decides. A linear peak of 0.5 becomes about -6.02 dBTP, and silence
    // gives minus infinity.
    auto truePeak = 0.0;

    for (unsigned channel = 0; channel < numChannels; ++channel)
        if (auto peak = 0.0; ebur128_true_peak (state, channel, &peak) == EBUR128_SUCCESS)
            truePeak = std::max (truePeak, peak);

    result.truePeakDbtp = 20.0 * std::log10 (truePeak);
    ebur128_destroy (&state);
    return result;
}
