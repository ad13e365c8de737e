/*
 * Checks the K-weighting filter by its coefficients and its measured response, and the eightfold
 * oversampler by its impulse response and its handling of direct current. Both keep state between
 * calls, so each test prepares its own instance, and reset must bring back exact silence.
 */
#include "engine/dsp/KWeightingFilter.h"
#include "engine/dsp/Oversampler8x.h"
#include "support/Blocks.h"

#include <gmock/gmock.h>

using testing::DoubleNear, testing::Pointwise;

TEST (KWeighting, IsDesignedForEachSampleRate)
{
    const std::pair<double, std::array<double, 10>> designs[] {
        { 48000.0,
          { 1.52932620013486, -2.63612886049734, 1.15846858903836, -1.65375139976778, 0.70541732844365,
            0.99502740650753, -1.99005481301507, 0.99502740650753, -1.99004241883724, 0.99006720719289 } },
        { 44100.0,
          { 1.52457052870185, -2.59100932776811, 1.12680005421507, -1.62367842602667, 0.68403968117548,
            0.99458943730587, -1.98917887461174, 0.99458943730587, -1.98916419778554, 0.98919355143795 } }
    };

    for (const auto& [sampleRate, expected] : designs)
    {
        KWeightingFilter filter;
        filter.prepare (sampleRate);

        // The binding relies on the filter having exactly two accessible members, in this order;
        // adding or swapping one breaks the comparison.
        const auto [s, c] = filter;
        EXPECT_THAT ((std::array { s.b0, s.b1, s.b2, s.a1, s.a2, c.b0, c.b1, c.b2, c.a1, c.a2 }),
                     Pointwise (DoubleNear (1.0e-14), expected));
    }
}

TEST (KWeighting, HasItsResponseAndFallsSilentOnReset)
{
    for (auto [hertz, gainDb] : { std::pair { 20.0, -13.32 }, { 100.0, -1.18 }, { 997.0, 0.434 }, { 10000.0, 4.0 } })
    {
        KWeightingFilter filter;
        filter.prepare (48000.0);
        auto energy = 0.0;

        // The first second only lets the filter settle. Energy is summed over the next one, which
        // holds whole cycles as each frequency is a whole number of hertz. A full-scale sine sums
        // to 48000 / 2 = 24000, so the ratio is the gain.
        for (int i = -48000; i < 48000; ++i)
        {
            const auto y = filter.processSample (std::sin (juce::MathConstants<double>::twoPi * hertz * i / 48000.0));
            energy += i >= 0 ? y * y : 0.0;
        }

        EXPECT_NEAR (10.0 * std::log10 (energy / 24000.0), gainDb, 0.006) << hertz;

        filter.reset();
        EXPECT_EQ (filter.processSample (0.0), 0.0);
    }
}

TEST (Oversampler, ReturnsAnImpulseAsItsMinimumPhaseResponse)
{
    Oversampler8x oversampler;
    oversampler.prepare (6, 1);

    auto audio = makeConstant (1, 6, 0.0);
    audio.setSample (0, 0, 1.0);
    EXPECT_EQ (oversampler.upsample (blockOf (audio)).numSamples, 48u);
    oversampler.downsample (blockOf (audio));

    // The response starts at the very first sample and peaks at the fourth, so there is no delay
    // to make up for.
    EXPECT_THAT (std::vector (audio.getReadPointer (0), audio.getReadPointer (0) + 6),
                 Pointwise (DoubleNear (5.0e-5), { 0.0015, 0.0535, 0.3531, 0.6444, 0.0641, -0.3127 }));
}

TEST (Oversampler, PassesDirectCurrentAndForgetsItOnReset)
{
    Oversampler8x oversampler;
    oversampler.prepare (200, 2);

    auto audio = makeConstant (2, 200, 1.0);
    // The last eight raised samples belong to the last input sample, by which time the filters
    // have settled.
    const auto raised = oversampler.upsample (blockOf (audio))[1].last (8);
    EXPECT_THAT (std::vector (raised.begin(), raised.end()), testing::Each (DoubleNear (1.0, 0.01)));

    oversampler.downsample (blockOf (audio));
    EXPECT_NEAR (audio.getSample (1, 199), 0.99999666, 1.0e-8);

    audio = makeConstant (2, 200, 0.0);
    // Without this the direct current still held in the filters would ring into the silent block,
    // and the check is for exactly zero.
    oversampler.reset();
    oversampler.upsample (blockOf (audio));
    oversampler.downsample (blockOf (audio));
    EXPECT_EQ (audio.getMagnitude (0, 200), 0.0);
}
