/*
 * Puts the readings back to their starting values, in layers that call one another. reset goes
 * through restartReference to restartLoudness and on to resetIntegrated, and each layer clears
 * more than the one it calls. Requests from other threads are only flags until
 * carryOutRequestedResets acts on them.
 */
#include "engine/metering/LoudnessMeter.h"

namespace
{
void resetHeldPeak (std::atomic<float>& held, std::atomic<float>& heldDb) noexcept
{
    held = 0.0f;
    heldDb = silenceDb;
}
} // namespace

void LoudnessMeter::reset() noexcept
{
    resetPeakHolds();
    restartReference();
    // Has to follow restartReference, which sets this flag by way of resetIntegrated. A plain
    // reset is thus not announced as a fresh start.
    integratedResetPending = false;

    correlationWindow.reset();
    correlation = 1.0f;

    grStabiliserDb = 0.0f;
    grGripHoldDb = 0.0f;
    gripHoldCountdown = 0;
}

void LoudnessMeter::carryOutRequestedResets() noexcept
{
    // Reads and clears the flag in one step, so a request that arrives during the reset stays set
    // for the next call.
    if (allResetRequested.exchange (false))
        resetAllReadings();

    if (integratedResetRequested.exchange (false))
        resetIntegrated();

    if (rangeResetRequested.exchange (false))
        resetLoudnessRangeHistory();
}

// The weighting filters keep their state here, as the signal runs on. The 5.1 true peak and the
// correlation are left alone too.
void LoudnessMeter::resetAllReadings() noexcept
{
    resetPeakHolds();
    restartLoudness();
}

// The filters and the oversampler still hold samples of the earlier signal, which would leak into
// the new measurement.
void LoudnessMeter::restartReference() noexcept
{
    input.resetFilters();
    output.resetFilters();
    restartLoudness();

    oversampler.reset();
    resetTruePeak51();
}

void LoudnessMeter::restartLoudness() noexcept
{
    // Blocks go together with the range history below, so its one-second count starts in step with
    // an empty ring.
    input.resetBlocks();
    output.resetBlocks();
    momentaryLufs = silenceDb;
    shortTermLufs = silenceDb;
    resetIntegrated();
    resetLoudnessRangeHistory();
}

void LoudnessMeter::resetIntegrated() noexcept
{
    input.resetIntegrated();
    output.resetIntegrated();
    inputIntegratedLufs = silenceDb;
    integratedLufs = silenceDb;
    // The gains were worked out from the integrated values that have just been dropped.
    clearMatchGains();
    integratedResetPending = true;
}

void LoudnessMeter::resetLoudnessRangeHistory() noexcept
{
    shortTermHistory.clear();
    rangeDecimation = 0;
    loudnessRangeLu = 0.0f;
}

void LoudnessMeter::resetPeakHolds() noexcept
{
    resetTruePeak();
    resetTruePeakOver();
    resetSamplePeak();
    resetLfePeak();
    resetTrimPeak();
    resetInputPeakHold (0);
    resetInputPeakHold (1);
    resetGainReductionMax();
}

void LoudnessMeter::resetTruePeak() noexcept
{
    // Both holds of the true peak, before and after Trim, have to go together.
    truePeakRawHeld = 0.0f;
    resetHeldPeak (truePeakHeld, truePeakDbtp);
}

void LoudnessMeter::resetTruePeakOver() noexcept
{
    truePeakOver = false;
}

void LoudnessMeter::resetTruePeak51() noexcept
{
    resetHeldPeak (truePeak51Held, truePeak51Db);
}

void LoudnessMeter::resetSamplePeak() noexcept
{
    resetHeldPeak (samplePeakHeld, samplePeakDb);
}

void LoudnessMeter::resetLfePeak() noexcept
{
    resetHeldPeak (lfePeakHeld, lfePeakDb);
}

void LoudnessMeter::resetTrimPeak() noexcept
{
    resetHeldPeak (trimPeakHeld, trimPeakDb);
}

void LoudnessMeter::resetGainReductionMax() noexcept
{
    // Only the maximum: the two live gain reduction readings stay.
    grTotalMaxDb = 0.0f;
}

void LoudnessMeter::resetInputPeakHold (size_t channel) noexcept
{
    resetHeldPeak (inputPeakHeld[channel], inputPeakDb[channel]);
}
