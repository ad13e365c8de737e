#pragma once

/** A second-order section in transposed direct form II. As constructed, it passes its input through. */
struct Biquad
{
    double processSample (double x) noexcept
    {
        const auto y = b0 * x + s1;
        s1 = (b1 * x + s2) - a1 * y;
        s2 = b2 * x - a2 * y;
        return y;
    }

    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double s1 = 0.0, s2 = 0.0;
};

Biquad designHighShelf (double sampleRate, double frequencyHz, double q, double gainDb) noexcept;
Biquad designHighPass (double sampleRate, double frequencyHz, double q) noexcept;

/** The frequency weighting of every loudness measurement, for one channel.

    It is designed afresh for each sample rate, and lies 0.26 dB under the table of ITU-R BS.1770 at 1 kHz.
    The stabiliser listens through it, so to change it is to change the sound.
*/
struct KWeightingFilter
{
    void prepare (double sampleRate) noexcept;
    void reset() noexcept { shelf.s1 = shelf.s2 = lowCut.s1 = lowCut.s2 = 0.0; }
    double processSample (double x) noexcept { return lowCut.processSample (shelf.processSample (x)); }

    Biquad shelf, lowCut;
};
