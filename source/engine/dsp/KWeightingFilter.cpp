/*
 * Designs the two sections of the weighting, a high shelf and a low cut, from the sine and cosine
 * of each corner's angle. The coefficients are divided by a0, since Biquad has no place for one.
 */
#include "engine/dsp/KWeightingFilter.h"

#include <cmath>
#include <numbers>

Biquad designHighShelf (double sampleRate, double frequencyHz, double q, double gainDb) noexcept
{
    // The square root of the shelf's linear gain: 4 dB gives about 1.26, and the highest
    // frequencies are raised by its square, about 1.58.
    const auto a = std::pow (10.0, gainDb / 40.0);
    const auto w = 2.0 * std::numbers::pi * frequencyHz / sampleRate;
    const auto c = std::cos (w);
    const auto d = (a - 1.0) * c;
    const auto e = a + 1.0;
    const auto beta = std::sin (w) / (2.0 * q) * 2.0 * std::sqrt (a);
    const auto a0 = e - d + beta;

    return { .b0 = a * (e + d + beta) / a0,
             .b1 = -2.0 * a * ((a - 1.0) + e * c) / a0,
             .b2 = a * (e + d - beta) / a0,
             .a1 = 2.0 * ((a - 1.0) - e * c) / a0,
             .a2 = (e - d - beta) / a0 };
}

Biquad designHighPass (double sampleRate, double frequencyHz, double q) noexcept
{
    const auto w = 2.0 * std::numbers::pi * frequencyHz / sampleRate;
    const auto c = std::cos (w);
    const auto alpha = std::sin (w) / (2.0 * q);
    const auto a0 = 1.0 + alpha;
    const auto b0 = (1.0 + c) / 2.0 / a0;

    // The three b coefficients add up to zero, so a constant offset is blocked.
    return { .b0 = b0, .b1 = -2.0 * b0, .b2 = b0, .a1 = -2.0 * c / a0, .a2 = (1.0 - alpha) / a0 };
}

void KWeightingFilter::prepare (double sampleRate) noexcept
{
    constexpr auto shelfHz = 1681.97, shelfQ = 0.7071, shelfGainDb = 4.0;
    constexpr auto lowCutHz = 38.13, lowCutQ = 0.5;

    // Each new section arrives with zero state, so preparing also resets the filter.
    shelf = designHighShelf (sampleRate, shelfHz, shelfQ, shelfGainDb);
    lowCut = designHighPass (sampleRate, lowCutHz, lowCutQ);
}
