/*
 * Keeps the highest peaks, the correlation and the gain reduction up to date, block by block.
 * Peaks are held as linear values that only rise until a reset, each with a decibel copy for
 * display. measureTruePeak also leaves the block's own peak in blockTruePeak, so it has to run
 * before copyTruePeakTo51.
 */
#include "engine/dsp/BlockOperations.h"
#include "engine/metering/LoudnessMeter.h"

void LoudnessMeter::raiseHeldPeak (double peak, std::atomic<float>& held, std::atomic<float>& heldDb) noexcept
{
    raiseHeld (held, (float) peak);
    // Converts the held value, not this block's peak, which may be lower.
    heldDb.store ((float) peakToDb (held), std::memory_order_relaxed);
}

void LoudnessMeter::updateInputPeakHolds (Block block) noexcept
{
    if (! running)
        return;

    for (size_t side = 0; side < inputPeakHeld.size(); ++side)
        raiseHeldPeak (findPeak (block.side (side)), inputPeakHeld[side], inputPeakDb[side]);
}

void LoudnessMeter::measureTruePeak (Block oversampled) noexcept
{
    // Cleared ahead of the test, so that copyTruePeakTo51 can't raise its hold with an old peak
    // while the transport stands still.
    blockTruePeak = 0.0f;

    if (! running)
        return;

    const auto peak = (float) findPeak (oversampled);
    blockTruePeak = peak * dbToGain (trimDb);

    // The peak before Trim is held separately from the scaled one.
    raiseHeld (truePeakRawHeld, peak);
    raiseHeldPeak (blockTruePeak, truePeakHeld, truePeakDbtp);

    if (blockTruePeak > 1.0f)
        truePeakOver = true;
}

void LoudnessMeter::measureSamplePeaks (Block block) noexcept
{
    if (! running)
        return;

    raiseHeldPeak (findPeak (block), samplePeakHeld, samplePeakDb);

    // All LFE channels share one hold, which ends up with the loudest of them. They count towards
    // the sample peak above as well.
    for (const auto channel : lfeList)
        raiseHeldPeak (findPeak (block[channel]), lfePeakHeld, lfePeakDb);
}

void LoudnessMeter::measureTrimPeak (Block block) noexcept
{
    if (running)
        raiseHeldPeak (findPeak (block), trimPeakHeld, trimPeakDb);
}

void LoudnessMeter::measureTruePeak51 (Block fold) noexcept
{
    raiseHeldPeak (findPeak (oversampler.upsample (fold)), truePeak51Held, truePeak51Db);
}

void LoudnessMeter::copyTruePeakTo51() noexcept
{
    // Not the held true peak, which would undo a reset of this one.
    raiseHeldPeak (blockTruePeak, truePeak51Held, truePeak51Db);
}

void LoudnessMeter::measureCorrelation (Block block) noexcept
{
    if (! running)
        return;

    correlationWindow.process (block);
    correlation = correlationWindow.getCorrelation();
}

void LoudnessMeter::updateGainReduction (float stabiliserCutDb, float gripCutDb, int numSamples) noexcept
{
    if (! running)
        return;

    // The largest sum within a single call, not the sum of two maxima from different moments.
    raiseHeld (grTotalMaxDb, stabiliserCutDb + gripCutDb);
    grStabiliserDb = stabiliserCutDb;

    const float heldDb = grGripHoldDb;
    // Only the part of the block that outlasts the hold lets the reading fall. With 100 samples of
    // hold left and a block of 256, it falls for 156. This needs the countdown from before the
    // next line changes it.
    const auto samplesFalling = std::max (0, numSamples - gripHoldCountdown);

    // A cut that equals or exceeds the reading starts the hold again.
    gripHoldCountdown = gripCutDb >= heldDb ? holdSamples : std::max (0, gripHoldCountdown - numSamples);
    // The falling reading never drops below the present cut.
    grGripHoldDb = std::max (gripCutDb, heldDb - (float) samplesFalling * decayPerSample);
}
