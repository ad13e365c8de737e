/*
 * Smooths the magnitude of two channels with a one-pole filter per sample, and converts the result
 * to decibels when it is read.
 */
#include "engine/metering/InputLevelFollower.h"

#include "engine/dsp/Decibels.h"
#include "engine/dsp/TimeConstants.h"

void InputLevelFollower::prepare (double sampleRate) noexcept
{
    constexpr auto averagingSeconds = 0.3;

    decay = decayPerSampleFor (averagingSeconds, sampleRate);
}

void InputLevelFollower::process (Block block) noexcept
{
    const auto left = block.side (0), right = block.side (1);
    // These are copies, so the loop's result has to be written back at the end.
    auto [leftLevel, rightLevel] = envelopes;

    for (size_t i = 0; i < block.numSamples; ++i)
    {
        // The two weights add up to 1, so a steady input is reached exactly in the limit. With a
        // decay of 0.9, an input of 1 lifts the level from 0 to 0.1, then to 0.19.
        leftLevel = leftLevel * decay + std::abs (left[i]) * (1.0 - decay);
        rightLevel = rightLevel * decay + std::abs (right[i]) * (1.0 - decay);
    }

    envelopes = { leftLevel, rightLevel };
}

float InputLevelFollower::getLevelDb (size_t side) const noexcept
{
    constexpr auto floorDb = -150.0;
    return (float) gainToDb (envelopes[side], floorDb);
}
