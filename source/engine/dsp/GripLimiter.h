#pragma once

#include "engine/dsp/AttackReleaseFollower.h"
#include "engine/dsp/SoftKnee.h"

/** The fast peak catcher, at the 8x rate. More Grip lowers its threshold below the Ceiling, hardens
    its knee and shortens its release. Audio thread only.
*/
class GripLimiter
{
public:
    void prepare (double newOversampledRate) noexcept;
    void reset() noexcept { envelope.reset(); }

    /** The amount is Grip as a fraction. */
    void setParameters (double amount, double ceilingDb) noexcept;

    /** The cut that a steady peak settles at. */
    double gainComputer (double levelDb) const noexcept;

    /** Writes the cut for each linked peak, and returns the largest. */
    float process (std::span<const double> linkedPeaks, std::span<double> cutsDb) noexcept;

private:
    double oversampledRate = 384000.0;
    SoftKnee knee { -1.0, 3.0 };
    AttackReleaseFollower envelope;
};
