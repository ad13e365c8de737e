/*
 * Exercises the gain stages one by one, without a processor around them. The stages carry state
 * from call to call, so most tests build up a situation step by step and the order of their calls
 * matters. Expected values come from the curves and time constants themselves, which makes the
 * numbers here the record of how each stage is tuned.
 */
#include "engine/dsp/CeilingClipper.h"
#include "engine/dsp/EnergyStage.h"
#include "engine/dsp/GripLimiter.h"
#include "engine/dsp/SkyReferenceLoudness.h"
#include "engine/dsp/SkyhookStabiliser.h"
#include "support/Blocks.h"

#include <gtest/gtest.h>

TEST (Grip, CutsThroughAKneeThatHardensAndSinksWithTheAmount)
{
    // The cut follows a quadratic knee. With amount 0 it is 4.8 dB wide around the ceiling of -1:
    // from -3.4 to -1 gives 2.4 * 2.4 / 9.6 = 0.6. With amount 1 it is 1.2 dB wide around -7: 0.6
    // * 0.6 / 2.4 = 0.15. Above the knee the level is cut to its centre, so 20 needs 27.
    const std::array<double, 3> cases[] { { 0.0, -3.4, 0.0 }, { 0.0, -1.0, 0.6 },  { 0.0, 1.4, 2.4 },
                                          { 1.0, -7.6, 0.0 }, { 1.0, -7.0, 0.15 }, { 1.0, 20.0, 27.0 } };

    for (const auto [amount, levelDb, cutDb] : cases)
    {
        GripLimiter grip;
        grip.setParameters (amount, -1.0);
        EXPECT_NEAR (grip.gainComputer (levelDb), cutDb, 1.0e-9) << amount << " at " << levelDb;
    }
}

TEST (Grip, ReleasesInFiveMillisecondsAtMostAndThenLetsGo)
{
    GripLimiter grip;
    grip.prepare (384000.0);
    grip.setParameters (1.0, -1.0);

    // 1920 samples are 5 ms at this rate. The burst lies 3 dB over the centre of -7, and one block
    // of silence later the cut is down to 3 / e, or 1.1 dB.
    std::vector<double> burst (1920, levelOf (-4.0)), silence (1920), cuts (1920);
    EXPECT_FLOAT_EQ (grip.process (burst, cuts), 3.0f);

    grip.process (silence, cuts);
    EXPECT_NEAR (cuts.back(), 3.0 / std::exp (1.0), 1.0e-6);

    for (int i = 0; i < 8; ++i)
        grip.process (silence, cuts);

    // Nine silent blocks of plain decay would still leave about 0.0004 dB. The exact zero shows
    // that the tail is ended and doesn't fade for ever.
    EXPECT_EQ (grip.process (silence, cuts), 0.0f);
    EXPECT_EQ (cuts.front(), 0.0);
}

TEST (CeilingClipper, BendsIntoTheCeilingAndMutesTheAbsurd)
{
    CeilingClipper clipper;
    clipper.setCeiling (-1.0f);

    // The knee reaches 0.1 dB to either side of the ceiling: at -1.05 the bend is 0.05 * 0.05 /
    // 0.4 = 0.00625 dB. At 98 dB the sample is still held to the ceiling, at 99.5 it becomes zero.
    // Its neighbour must not change in either case.
    for (auto [inDb, outDb] :
         { std::pair { -1.1, -1.1 }, { -1.05, -1.05625 }, { -0.9, -1.0 }, { 98.0, -1.0 }, { 99.5, -HUGE_VAL } })
    {
        auto audio = makeConstant (1, 8, -levelOf (inDb));
        audio.setSample (0, 1, 0.25);
        clipper.process (blockOf (audio));

        EXPECT_NEAR (audio.getSample (0, 0), -levelOf (outDb), 1.0e-9) << inDb;
        EXPECT_EQ (audio.getSample (0, 1), 0.25) << "beside " << inDb;
    }
}

TEST (Stabiliser, GlidesToADistantTargetInFiftySteps)
{
    SkyhookStabiliser stabiliser;
    stabiliser.setComposure (0.5f);

    // The first step covers a fiftieth of the way, 6 / 50 = 0.12. The target is kept from here on,
    // so the zeros passed in later don't stop the glide; the loop makes steps 2 to 49.
    EXPECT_NEAR (stabiliser.step (0.0f, 6.0f), 0.12f, 0.001f);

    for (int step = 2; step < 50; ++step)
        stabiliser.step (0.0f, 0.0f);

    EXPECT_FLOAT_EQ (stabiliser.step (0.0f, 0.0f), 6.0f) << "a glide ignores what happens on the way";

    stabiliser.reset();
    EXPECT_LT (stabiliser.step (0.0f, 3.0f), 0.001f) << "3 dB is left to the springs";
}

TEST (Stabiliser, SettlesBetweenRoadAndSky)
{
    for (auto [composure, cutDb] : { std::pair { 0.0f, 0.833f }, { 0.5f, 0.181f }, { 1.0f, 0.014f } })
    {
        SkyhookStabiliser stabiliser;
        stabiliser.setComposure (composure);

        // Enough steps for the springs to come to rest. More composure brings the result closer to
        // the second argument, 0, and further from the first, 4.
        for (int step = 0; step < 20000; ++step)
            stabiliser.step (4.0f, 0.0f);

        EXPECT_NEAR (stabiliser.step (4.0f, 0.0f), cutDb, 0.001f) << composure;
    }
}

TEST (SkyReference, TimeConstantGlidesWithForesightAndSlope)
{
    const std::array<float, 3> cases[] { { 0.0f, 500.0f, 1.0f }, { 1.0f, 13.0f, 3.0f }, { 1.0f, -134.0f, 0.3f } };

    for (const auto [foresight, slope, seconds] : cases)
    {
        SkyReferenceLoudness sky;
        // Times are limited to 3 seconds. Starting again from 2 makes each case move: without
        // foresight the slope of 500 is ignored and it ends at 1.
        sky.setTime (9.0f);
        EXPECT_EQ (sky.getTime(), 3.0);
        sky.setTime (2.0f);

        for (int block = 0; block < 600; ++block)
            sky.updateTimeConstant (slope, foresight);

        EXPECT_NEAR (sky.getTime(), seconds, 1.0e-6) << foresight << " at " << slope;
    }
}

TEST (Energy, GathersOvershootUpToItsDepthAndNeverRecovers)
{
    EnergyStage stage;
    stage.prepare (48000.0, makeChannelListsForCount (2), 480);
    stage.setAmount (1.0f);

    // The stage lives outside the lambda, so each call adds to what the earlier ones gathered. The
    // single peak sits in the last sample of the second channel, where a scan that stops short
    // would miss it.
    const auto offsetAfter = [&] (int numBlocks, double level)
    {
        auto audio = makeConstant (2, 480, 0.0);
        audio.setSample (1, 479, level);

        for (int block = 0; block < numBlocks; ++block)
            stage.process (blockOf (audio), -1.0f);

        return stage.getOffsetDb();
    };

    // 0.8 is about -1.9 dB and stays under the limit of -1. A peak of 1.0 exceeds it by 1 dB and
    // adds 0.01 per block, so 61 blocks would make 0.61 if the depth didn't stop at 0.5.
    EXPECT_EQ (offsetAfter (10, 0.8), 0.0f);
    EXPECT_FLOAT_EQ (offsetAfter (1, 1.0), -0.01f);
    EXPECT_FLOAT_EQ (offsetAfter (60, 1.0), -0.5f);
    EXPECT_FLOAT_EQ (offsetAfter (500, 0.0), -0.5f);

    // Lowering the amount draws in the depth, and an offset already gathered is pulled back to it
    // at the next block.
    stage.setAmount (0.0f);
    EXPECT_FLOAT_EQ (offsetAfter (1, 0.0), -0.05f);
}
