#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The audio path written the plain way: sample by sample, a logarithm and a power wherever the design has one,
    delay lines shifted whole. It defines the sound, and the product must null against it.
    It shares nothing with the product but the filters' taps and the K-weighting's coefficients.
*/
class ReferenceChain
{
public:
    struct Settings
    {
        float gainDb = 0, composure = 50, grip = 50, energy = 50, foresight = 50, ceilingDb = -1, trimDb = 0;
    };

    struct Readings
    {
        std::array<double, 2> inputLevel {};
        double correlation = 1;
        double inputPeak = 0, truePeak = 0, samplePeak = 0, trimPeak = 0;
        float stabiliserCutDb = 0, largestTotalCutDb = 0;

        // Nothing compares these. They make the reference do the loudness meters' work, as the product does.
        double inputEnergy = 0, outputEnergy = 0;
    };

    ReferenceChain (const juce::AudioChannelSet& layout, double sampleRate, int blockSize);
    ~ReferenceChain();

    /** Processes the audio in place, in blocks. */
    void process (juce::AudioBuffer<double>&);

    Settings settings;
    Readings readings;

private:
    struct Stages;
    std::unique_ptr<Stages> stages;
};
