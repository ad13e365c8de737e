#pragma once

#include <span>

/** A one-pole smoother that rises faster than it falls. Audio thread only. */
class AttackReleaseFollower
{
public:
    void setTimes (double attackSeconds, double releaseSeconds, double sampleRate) noexcept;
    void reset() noexcept { envelope = 0.0; }

    /** Writes the envelope after each input sample. The output may be the input. */
    void process (std::span<const double> input, double* output) noexcept;

private:
    double attackCoefficient = 0.0, releaseCoefficient = 0.0;
    double envelope = 0.0;
};
