/*
 * Holds the filter, peak, envelope and gain loops, written against a Vector type that supplies the
 * lanes, and gathers them into one table. The filters and peak loops finish leftover samples one
 * by one, so they take any count. The cut and gain loops have no such tail and would run past the
 * end unless the count is a multiple of the width. Levels become cuts in dB through toDb and the
 * knee, and cuts become factors through toGain; clip does both in one pass.
 */
#pragma once

#include "engine/dsp/Decibels.h"
#include "engine/dsp/SoftKnee.h"
#include "engine/dsp/vector/VectorKernels.h"

#include <bit>
#include <cstdint>
#include <numbers>

/** The kernels, for any vector of doubles.

    Nothing here may call an inline function from outside, not even std::max: the linker keeps one copy
    of such a function, and it might keep the one that was compiled for AVX2.
*/
template <typename Vector>
class KernelBodies
{
    static constexpr auto width = Vector::size;

    //==============================================================================
    /** Fills this many vectors of each phase at once, which keeps the multipliers busy. */
    template <size_t numVectors>
    static void interpolateVectors (const double* input, const double* taps, size_t numTaps, double* output)
    {
        Vector even[numVectors], odd[numVectors];

        for (size_t v = 0; v < numVectors; ++v)
            even[v] = odd[v] = 0.0;

        // Only every second sample of the doubled signal is an input sample, so each one meets one
        // tap of either phase. That is why the input moves by one while the taps move by two.
        for (size_t tap = 0; tap < numTaps; tap += 2, ++input)
        {
            const Vector oddTap = taps[tap], evenTap = taps[tap + 1];

            for (size_t v = 0; v < numVectors; ++v)
            {
                const auto x = Vector::load (input + v * width);
                even[v] = mulAdd (x, evenTap, even[v]);
                odd[v] = mulAdd (x, oddTap, odd[v]);
            }
        }

        // Doubled, to make up for the zeros that lie between the input samples.
        for (size_t v = 0; v < numVectors; ++v)
            storeInterleaved (output + 2 * v * width, even[v] + even[v], odd[v] + odd[v]);
    }

    static void interpolate (const double* input, size_t numIn, const double* taps, size_t numTaps, double* output)
    {
        constexpr size_t numAtOnce = 4;
        size_t i = 0;

        // Batches of four vectors come first, then single vectors, then single samples. With two
        // lanes, 13 inputs are done as 8, 2, 2 and 1.
        for (; i + numAtOnce * width <= numIn; i += numAtOnce * width)
            interpolateVectors<numAtOnce> (input + i, taps, numTaps, output + 2 * i);

        for (; i + width <= numIn; i += width)
            interpolateVectors<1> (input + i, taps, numTaps, output + 2 * i);

        for (; i < numIn; ++i)
        {
            // The even output uses the taps from index 1 and the odd output those from index 0,
            // just as in interpolateVectors. The two must agree, or the sound would change where
            // the tail begins.
            output[2 * i] = 2.0 * dot (input + i, taps + 1, 2, numTaps / 2);
            output[2 * i + 1] = 2.0 * dot (input + i, taps, 2, numTaps / 2);
        }
    }

    /** Neighbouring lanes gather the two phases of one output, so the input is read as it lies. */
    template <size_t numVectors>
    static void decimateVectors (const double* input, const double* taps, size_t numTaps, double* output)
    {
        // Each output needs two lanes until its phases are added up, hence twice as many vectors
        // as there are outputs.
        Vector phases[2 * numVectors];

        for (auto& sum : phases)
            sum = 0.0;

        for (size_t tap = 0; tap < numTaps; tap += 2)
        {
            // One lane of a pair sums the products of the even taps, the other those of the odd
            // ones. The next pair starts two samples later, which is where the next output's input
            // starts, and sumPairs joins each pair into one output.
            const auto tapPair = Vector::repeatPair (taps + tap);

            for (size_t v = 0; v < 2 * numVectors; ++v)
                phases[v] = mulAdd (Vector::load (input + tap + v * width), tapPair, phases[v]);
        }

        for (size_t v = 0; v < numVectors; ++v)
            sumPairs (phases[2 * v], phases[2 * v + 1]).store (output + v * width);
    }

    static void decimate (const double* input, size_t numOut, const double* taps, size_t numTaps, double* output)
    {
        constexpr size_t numAtOnce = 4;
        size_t i = 0;

        for (; i + numAtOnce * width <= numOut; i += numAtOnce * width)
            decimateVectors<numAtOnce> (input + 2 * i, taps, numTaps, output + i);

        for (; i + width <= numOut; i += width)
            decimateVectors<1> (input + 2 * i, taps, numTaps, output + i);

        for (; i < numOut; ++i)
            output[i] = dot (input + 2 * i, taps, 1, numTaps);
    }

    static double dot (const double* samples, const double* taps, size_t tapStride, size_t count)
    {
        auto sum = 0.0;

        for (size_t i = 0; i < count; ++i)
            sum += samples[i] * taps[i * tapStride];

        return sum;
    }

    //==============================================================================
    static double larger (double a, double b) { return a > b ? a : b; }
    static double magnitude (double x) { return larger (x, -x); }

    static double findPeak (const double* samples, size_t count)
    {
        Vector peaks = 0.0;
        size_t i = 0;

        for (; i + 2 * width <= count; i += 2 * width)
            peaks = max (peaks, max (abs (Vector::load (samples + i)), abs (Vector::load (samples + i + width))));

        // Each lane has the peak of its own samples only, so the lanes still have to be compared.
        // A count of 0 gives 0.
        double lanes[width], peak = 0.0;
        peaks.store (lanes);

        for (const auto lane : lanes)
            peak = larger (peak, lane);

        for (; i < count; ++i)
            peak = larger (peak, magnitude (samples[i]));

        return peak;
    }

    static void raisePeaks (const double* samples, size_t count, double* peaks)
    {
        size_t i = 0;

        for (; i + width <= count; i += width)
            max (Vector::load (peaks + i), abs (Vector::load (samples + i))).store (peaks + i);

        for (; i < count; ++i)
            peaks[i] = larger (peaks[i], magnitude (samples[i]));
    }

    static double follow (const double* input, size_t count, double attack, double release, double level,
                          double* output)
    {
        // The attack rises further and the release falls less far, so the right one is always the larger.
        for (size_t i = 0; i < count; ++i)
        {
            const auto x = input[i];
            // With an attack of 0.5, a release of 0.9 and a level of 1, an input of 2 gives 1.5
            // against 1.1, and an input of 0 gives 0.5 against 0.9. This needs an attack no larger
            // than the release. Each value depends on the one before, so the loop goes sample by
            // sample.
            output[i] = level = larger (level * attack + x * (1.0 - attack), level * release + x * (1.0 - release));
        }

        return level;
    }

    //==============================================================================
    static constexpr int mantissaBits = 52;
    static constexpr double exponentBias = 1023.0, twoToTheMantissaBits = 0x1p52;
    static constexpr double dbPerNeper = 20.0 / std::numbers::ln10, dbPerDoubling = dbPerNeper * std::numbers::ln2;

    template <size_t numCoefficients>
    static Vector polynomial (Vector x, const double (&highestFirst)[numCoefficients])
    {
        // Horner's scheme: coefficients a, b, c give (a * x + b) * x + c.
        Vector sum = highestFirst[0];

        for (size_t i = 1; i < numCoefficients; ++i)
            sum = mulAdd (sum, x, highestFirst[i]);

        return sum;
    }

    /** For positive levels, to within 1e-9 dB. */
    static Vector toDb (Vector level)
    {
        constexpr auto mantissaMask = std::bit_cast<double> ((std::uint64_t { 1 } << mantissaBits) - 1);
        constexpr double atanhSeries[] { 1.0 / 11, 1.0 / 9, 1.0 / 7, 1.0 / 5, 1.0 / 3, 1.0 };

        // Centred on the root of two, where the series converges fastest.
        const auto scaled = level * std::numbers::sqrt2;
        // The shift leaves the biased exponent as a small integer. Set into the low bits of 2^52
        // it reads as 2^52 plus that integer, so the subtraction yields the true exponent as a
        // double. A level of 4 is scaled to about 5.66 and gives 2. A sign bit would be shifted in
        // as well, so the level must not be negative.
        const auto exponent = ((scaled >> mantissaBits) | twoToTheMantissaBits) - (twoToTheMantissaBits + exponentBias);
        // Taking on the exponent bits of 1.0 puts the mantissa between 1 and 2.
        const auto mantissa = (scaled & mantissaMask) | 1.0;
        // The logarithm of mantissa over root two is twice the inverse hyperbolic tangent of s,
        // and s stays within about 0.172 of zero. Dividing by root two also undoes the scaling
        // above, so a level of 1 gives s = 0, exponent 0 and 0 dB.
        const auto s = (mantissa - std::numbers::sqrt2) / (mantissa + std::numbers::sqrt2);

        return mulAdd (polynomial (s * s, atanhSeries), s * (2.0 * dbPerNeper), exponent * dbPerDoubling);
    }

    /** To within one part in 1e9, and exactly 1 for no cut. */
    static Vector toGain (Vector cutDb)
    {
        // Between 2^52 and 2^53 doubles are whole numbers, and the factor 1.5 keeps the sum in
        // that range for negative values too. The limit of 1000 halvings keeps the biased exponent
        // at 23 or more, so it can't run below zero.
        constexpr auto rounder = 1.5 * twoToTheMantissaBits + exponentBias, mostHalvings = 1000.0;
        constexpr double expSeries[] { 1.0 / 40320, 1.0 / 5040, 1.0 / 720, 1.0 / 120, 1.0 / 24,
                                       1.0 / 6,     1.0 / 2,    1.0,       1.0 };

        // Adding the rounder leaves the nearest whole number, biased like an exponent, in the lowest bits.
        const auto doublings = max (cutDb * (-1.0 / dbPerDoubling), -mostHalvings);
        const auto rounded = doublings + rounder;
        // Rounding leaves at most half a doubling, about 0.35 after the factor, where the short
        // series is accurate.
        const auto rest = (doublings - (rounded - rounder)) * std::numbers::ln2;

        // The shift moves the low bits into the exponent's place and pushes the rest out, which
        // makes a power of two. A cut of about 6.02 dB is -1 doubling: the low bits hold 1022, and
        // the factor is 0.5.
        return polynomial (rest, expSeries) * (rounded << mantissaBits);
    }

    static Vector cutFor (Vector level, const SoftKnee& knee)
    {
        // Lifting the level to the knee's lower end first keeps zero out of the logarithm, and
        // gives lanes below the knee no cut.
        const auto overDb = max (toDb (max (level, knee.lowLevel)) - knee.lowDb, 0.0);
        const auto inKneeDb = min (overDb, knee.widthDb);

        // With a knee 6 dB wide, a level 3 dB into it is cut by 9 / 12 = 0.75 dB. One 10 dB above
        // its lower end is cut by 36 / 12 + 4 = 7 dB, which lands on the threshold in the middle
        // of the knee. The width is a divisor, so it must not be 0.
        return mulAdd (inKneeDb * inKneeDb, 0.5 / knee.widthDb, overDb - inKneeDb);
    }

    static void computeCuts (const double* peaks, size_t count, const SoftKnee& sharedKnee, double* cutsDb)
    {
        const auto knee = sharedKnee; // Unlike the original, this can't be what the stores overwrite.

        for (size_t i = 0; i < count; i += width)
        {
            // One lane above the knee sends the whole vector through the logarithm; otherwise the
            // costly part is skipped.
            const auto level = Vector::load (peaks + i);
            (any (level > knee.lowLevel) ? cutFor (level, knee) : Vector (0.0)).store (cutsDb + i);
        }
    }

    static void turnCutsIntoGains (double* cutsDb, size_t count)
    {
        for (size_t i = 0; i < count; i += width)
        {
            // The same buffer holds dB before and factors after, so running this twice on it would
            // be wrong.
            const auto cutDb = Vector::load (cutsDb + i);
            (any (cutDb > 0.0) ? toGain (cutDb) : Vector (1.0)).store (cutsDb + i);
        }
    }

    static void multiply (double* samples, size_t count, const double* gains)
    {
        for (size_t i = 0; i < count; i += width)
            (Vector::load (samples + i) * Vector::load (gains + i)).store (samples + i);
    }

    static void clip (double* samples, size_t count, const SoftKnee& sharedKnee)
    {
        const auto knee = sharedKnee;

        for (size_t i = 0; i < count; i += width)
        {
            const auto x = Vector::load (samples + i);

            // A vector that lies wholly below the knee is left as it is, without a store.
            if (any (abs (x) > knee.lowLevel))
            {
                // Lanes below the knee get a gain of exactly 1. The comparison gives all ones or
                // all zeros, so the mask keeps a sample's bits or, from mutingCutDb upwards, turns
                // it into 0.
                const auto cutDb = cutFor (abs (x), knee);
                ((x * toGain (cutDb)) & (Vector (mutingCutDb) > cutDb)).store (samples + i);
            }
        }
    }

public:
    // The order has to match the fields of VectorKernels. interpolate and decimate have the same
    // signature, so the compiler wouldn't notice if they were swapped.
    static constexpr VectorKernels table { interpolate, decimate,          findPeak, raisePeaks, follow,
                                           computeCuts, turnCutsIntoGains, multiply, clip };
};
