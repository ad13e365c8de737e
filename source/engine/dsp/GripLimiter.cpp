/*
 * Turns linked peaks into cuts in three passes: the knee gives the cut for each peak, the follower
 * smooths the cuts in place, and the last pass makes them the cuts really applied.
 */
#include "engine/dsp/GripLimiter.h"

#include "engine/dsp/Decibels.h"
#include "engine/dsp/vector/VectorKernels.h"

void GripLimiter::prepare (double newOversampledRate) noexcept
{
    oversampledRate = newOversampledRate;
    reset();
}

void GripLimiter::setParameters (double amount, double ceilingDb) noexcept
{
    constexpr auto deepestThresholdDb = 6.0;
    constexpr auto softestKneeDb = 4.8, hardestKneeDb = 1.2;
    constexpr auto attackSeconds = 10.0e-6, slowestReleaseSeconds = 0.05, fastestReleaseSeconds = 0.005;

    // With an amount of 0.5 and a Ceiling of -1 dB, the threshold is -4 dB and the knee 3 dB wide.
    knee = { ceilingDb - deepestThresholdDb * amount, std::lerp (softestKneeDb, hardestKneeDb, amount) };
    // The coefficients depend on the rate, so prepare must come before this.
    envelope.setTimes (attackSeconds, std::lerp (slowestReleaseSeconds, fastestReleaseSeconds, amount),
                       oversampledRate);
}

float GripLimiter::process (std::span<const double> linkedPeaks, std::span<double> cutsDb) noexcept
{
    const auto& kernels = getVectorKernels();

    kernels.computeCuts (linkedPeaks.data(), linkedPeaks.size(), knee, cutsDb.data());
    envelope.process (cutsDb, cutsDb.data());
    // Taken before the loop below, which adds 6000 dB to a cut that mutes.
    const auto largestCutDb = kernels.findPeak (cutsDb.data(), cutsDb.size());

    for (auto& cutDb : cutsDb)
        cutDb = effectiveCutDb (cutDb);

    return effectiveCutDb (largestCutDb) > 0.0 ? (float) largestCutDb : 0.0f;
}

double GripLimiter::gainComputer (double levelDb) const noexcept
{
    // The kernel is given a whole run, so the one level is followed by zeros.
    double run[VectorKernels::runLength] { std::pow (10.0, levelDb / 20.0) };
    getVectorKernels().computeCuts (run, std::size (run), knee, run);
    return run[0];
}
