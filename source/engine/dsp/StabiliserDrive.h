#pragma once

#include "engine/dsp/SkyhookStabiliser.h"
#include "engine/dsp/SlopeFollower.h"

/** Runs the stabiliser along the 8x signal: sets its target, steps it once a millisecond and ramps
    the cut between the steps. Audio thread only.
*/
class StabiliserDrive
{
public:
    /** What holds for the whole of a block. Composure and Foresight are fractions. */
    struct Conditions
    {
        float composure, foresight, ceilingDb;
        float skyLufs, rawLevelDb, roadDb, energyOffsetDb;
    };

    void prepare (double hostRate);
    void reset() noexcept;

    /** Adds the stabiliser's cut for each linked peak to those already there. */
    void process (const Conditions&, std::span<const double> linkedPeaks, std::span<double> cutsDb) noexcept;

    float getCutDb() const noexcept { return currentCut; }
    float getSlowSlope() const noexcept { return (float) slopeFollower.slowSlope(); }

private:
    float findTargetDb (const Conditions&) const noexcept;
    void addRamp (std::span<double> cutsDb) noexcept;

    SlopeFollower slopeFollower;
    SkyhookStabiliser skyhook;

    /** How far through a step each of its 8x samples is. */
    std::vector<float> progress;
    size_t stepCounter = 0;
    float previousCut = 0.0f, currentCut = 0.0f;
};
