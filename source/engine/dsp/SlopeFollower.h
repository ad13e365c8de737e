#pragma once

#include "engine/dsp/AttackReleaseFollower.h"

#include <vector>

/** How fast the 8x level is moving, in dB per second and positive while it rises. Audio thread only. */
class SlopeFollower
{
public:
    void prepare (double newOversampledRate);
    void reset() noexcept;
    void process (std::span<const double> linkedPeaks) noexcept;

    /** Over the last 50 microseconds. */
    double fastSlope() const noexcept { return slopeOver (fastWindow); }

    /** Over the last 5 milliseconds. */
    double slowSlope() const noexcept { return slopeOver (slowWindow); }

    /** How many dB a rising level asks the stabiliser to cut ahead of its loudness. */
    float foresightBoost (float foresight) const noexcept;

private:
    double slopeOver (size_t window) const noexcept;
    double levelDbBefore (size_t numSamples) const noexcept;

    double oversampledRate = 384000.0;
    size_t fastWindow = 1, slowWindow = 2;
    AttackReleaseFollower envelope;

    // Linear: a slope is read once in hundreds of samples, and only then is a logarithm needed.
    std::vector<double> ring = std::vector<double> (slowWindow + 1);
    size_t writeIndex = 0;
};
