/*
 * Smooths a run of values in a vector kernel, and keeps the envelope that the kernel returns so
 * that the next block carries on where this one ended.
 */
#include "engine/dsp/AttackReleaseFollower.h"

#include "engine/dsp/TimeConstants.h"
#include "engine/dsp/vector/VectorKernels.h"

void AttackReleaseFollower::setTimes (double attackSeconds, double releaseSeconds, double sampleRate) noexcept
{
    attackCoefficient = decayPerSampleFor (attackSeconds, sampleRate);
    releaseCoefficient = decayPerSampleFor (releaseSeconds, sampleRate);
}

void AttackReleaseFollower::process (std::span<const double> input, double* output) noexcept
{
    envelope =
        getVectorKernels().follow (input.data(), input.size(), attackCoefficient, releaseCoefficient, envelope, output);
}
