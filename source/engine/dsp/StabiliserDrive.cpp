/*
 * Walks through a block in pieces that end where a step or the block ends, so that steps keep
 * their spacing whatever the block size. Each piece feeds the slope follower, steps the skyhook if
 * one is due, and adds a ramp from the previous cut to the current one. The ramp thus reaches a
 * new cut one step after it was computed.
 */
#include "engine/dsp/StabiliserDrive.h"

#include "engine/dsp/Decibels.h"
#include "engine/dsp/Oversampler8x.h"

void StabiliserDrive::prepare (double hostRate)
{
    skyhook.prepare (hostRate);

    const auto stepPeriod = (size_t) (Oversampler8x::factor * skyhook.getSamplesPerStep());
    progress.resize (stepPeriod);

    for (size_t i = 0; i < stepPeriod; ++i)
        progress[i] = (float) i / (float) stepPeriod;

    slopeFollower.prepare (Oversampler8x::factor * hostRate);
    reset();
}

void StabiliserDrive::reset() noexcept
{
    slopeFollower.reset();
    skyhook.reset();
    stepCounter = 0;
    previousCut = currentCut = 0.0f;
}

void StabiliserDrive::process (const Conditions& conditions, std::span<const double> linkedPeaks,
                               std::span<double> cutsDb) noexcept
{
    skyhook.setComposure (conditions.composure);

    while (! cutsDb.empty())
    {
        // The counter stays at the full size until another sample arrives, so a step that falls on
        // a block's end is taken in the next block. After a reset it starts at 0, and the first
        // whole period has no cut.
        const auto stepIsDue = stepCounter == progress.size();

        if (stepIsDue)
            stepCounter = 0;

        const auto count = std::min (cutsDb.size(), progress.size() - stepCounter);

        // A step sees the slopes as they are after its own first sample.
        slopeFollower.process (linkedPeaks.first (1));

        if (stepIsDue)
        {
            previousCut = currentCut;
            currentCut = skyhook.step (conditions.roadDb, findTargetDb (conditions));
        }

        slopeFollower.process (linkedPeaks.subspan (1, count - 1));
        addRamp (cutsDb.first (count));

        linkedPeaks = linkedPeaks.subspan (count);
        cutsDb = cutsDb.subspan (count);
    }
}

float StabiliserDrive::findTargetDb (const Conditions& conditions) const noexcept
{
    constexpr auto quietestProgrammeDb = -60.0f, loudnessBelowCeilingLu = 16.0f, largestBoostDb = 2.0f;

    if (conditions.rawLevelDb < quietestProgrammeDb)
        return 0.0f;

    // With the sky at -10 LUFS and a ceiling of -1 dB, this is -10 + 16 + 1 = 7 dB.
    const auto overDb = std::max (conditions.skyLufs + loudnessBelowCeilingLu - conditions.ceilingDb, 0.0f);
    const auto boostDb = std::min (slopeFollower.foresightBoost (conditions.foresight), largestBoostDb);
    return overDb + boostDb - conditions.energyOffsetDb;
}

void StabiliserDrive::addRamp (std::span<double> cutsDb) noexcept
{
    const auto* fractions = progress.data() + stepCounter;
    const auto start = previousCut, change = currentCut - previousCut;

    // The fractions start at 0 and stop just short of 1, so the next ramp's first sample is the
    // one that lands on the current cut.
    for (size_t i = 0; i < cutsDb.size(); ++i)
        cutsDb[i] += effectiveCutDb (fractions[i] * change + start);

    stepCounter += cutsDb.size();
}
