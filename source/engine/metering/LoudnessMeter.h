#pragma once

#include "engine/dsp/Decibels.h"
#include "engine/dsp/Oversampler8x.h"
#include "engine/metering/CorrelationWindow.h"
#include "engine/metering/GatedLoudness.h"
#include "engine/metering/LoudnessRangeHistory.h"

#include <atomic>

/** Everything that is measured about the input and the output.

    The audio thread feeds it. Each reading is an atomic that stands alone, for any thread to read.
    Loudness is in LoudnessMeter.cpp, peaks and gain reduction in LoudnessMeterPeaks.cpp, and the
    resets in LoudnessMeterResets.cpp.
*/
class LoudnessMeter
{
public:
    //==============================================================================
    std::atomic<float> momentaryLufs { silenceDb }, shortTermLufs { silenceDb }, loudnessRangeLu { 0.0f };
    std::atomic<float> integratedLufs { silenceDb }, inputIntegratedLufs { silenceDb };

    std::array<std::atomic<float>, 2> inputPeakHeld { 0.0f, 0.0f }, inputPeakDb { silenceDb, silenceDb };
    std::atomic<float> samplePeakHeld { 0.0f }, samplePeakDb { silenceDb };
    std::atomic<float> lfePeakHeld { 0.0f }, lfePeakDb { silenceDb };
    std::atomic<float> trimPeakHeld { 0.0f }, trimPeakDb { silenceDb };
    std::atomic<float> truePeakRawHeld { 0.0f }, truePeakHeld { 0.0f }, truePeakDbtp { silenceDb };
    std::atomic<float> truePeak51Held { 0.0f }, truePeak51Db { silenceDb };
    std::atomic<bool> truePeakOver { false };

    std::atomic<float> correlation { 1.0f };
    std::atomic<float> grStabiliserDb { 0.0f }, grGripHoldDb { 0.0f }, grTotalMaxDb { 0.0f };
    std::atomic<float> matchGainProcessedDb { 0.0f }, matchGainDryDb { 0.0f };

    /** Set when integrated loudness starts afresh. The window clears it, and switches Match off. */
    std::atomic<bool> integratedResetPending { false };

    //==============================================================================
    // Any thread.

    float peakToLoudnessRatio() const noexcept;
    bool hasIntegratedBoth() const noexcept;

    /** Input minus output in LU, or NaN until both have been measured. */
    float integratedDifference() const noexcept;

    /** Turns the louder path down to the other's loudness. False, with both gains at 0 dB, if they can't be compared.
     */
    bool computeMatchGains() noexcept;
    void clearMatchGains() noexcept;

    void resetTruePeak() noexcept;
    void resetTruePeakOver() noexcept;
    void resetTruePeak51() noexcept;
    void resetSamplePeak() noexcept;
    void resetLfePeak() noexcept;
    void resetTrimPeak() noexcept;
    void resetGainReductionMax() noexcept;
    void resetInputPeakHold (size_t channel) noexcept;

    // These three reach into the audio thread's lists, so it carries them out at the start of its next block.
    void requestResetAllReadings() noexcept { allResetRequested = true; }
    void requestResetIntegrated() noexcept { integratedResetRequested = true; }
    void requestResetLoudnessRangeHistory() noexcept { rangeResetRequested = true; }

    //==============================================================================
    // Audio thread.

    void prepare (double sampleRate, const ChannelLists&, int maxBlockSize);
    void reset() noexcept;
    void carryOutRequestedResets() noexcept;
    void resetAllReadings() noexcept;
    void resetIntegrated() noexcept;
    void resetLoudnessRangeHistory() noexcept;

    /** While this is on, measureInput and measureOutput are given the 5.1 fold-down. Called for every block:
        a switch waits for the transport, and then starts loudness and the reference's true peak afresh.
    */
    void setReference51 (bool shouldUse) noexcept;

    void measureInput (Block) noexcept;
    void measureOutput (Block) noexcept;
    void updateInputPeakHolds (Block) noexcept;
    void measureTruePeak (Block oversampled) noexcept;
    void measureSamplePeaks (Block) noexcept;
    void measureTrimPeak (Block) noexcept;
    void measureTruePeak51 (Block fold) noexcept;
    void copyTruePeakTo51() noexcept;
    void measureCorrelation (Block) noexcept;
    void updateGainReduction (float stabiliserCutDb, float gripCutDb, int numSamples) noexcept;

    /** False while the transport stands still, which freezes the statistics. */
    bool running = true;

    /** The Trim that the true peak is scaled by. */
    float trimDb = 0.0f;

private:
    static void raiseHeldPeak (double peak, std::atomic<float>& held, std::atomic<float>& heldDb) noexcept;
    void restartReference() noexcept;
    void restartLoudness() noexcept;
    void resetPeakHolds() noexcept;
    void pushInputBlock (double power) noexcept;
    void pushOutputBlock (double power) noexcept;

    GatedLoudness input, output;
    LoudnessRangeHistory shortTermHistory;
    int rangeDecimation = 0;
    bool reference51Applied = false;

    /** Of the latest block alone, after Trim. 0 while the transport stands still. */
    float blockTruePeak = 0.0f;

    Oversampler8x oversampler;
    std::vector<int> lfeList;
    CorrelationWindow correlationWindow;

    int holdSamples = 0, gripHoldCountdown = 0;
    float decayPerSample = 0.0f;

    std::atomic<bool> allResetRequested { false }, integratedResetRequested { false }, rangeResetRequested { false };
};

/** Raises a held maximum without losing a reset that another thread makes meanwhile. */
inline void raiseHeld (std::atomic<float>& held, float value) noexcept
{
    auto current = held.load (std::memory_order_relaxed);

    while (current < value && ! held.compare_exchange_weak (current, value, std::memory_order_relaxed))
    {
    }
}
