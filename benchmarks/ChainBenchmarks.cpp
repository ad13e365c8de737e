/*
 * Measures what the processing chain costs and reports it as ratios in the benchmark counters. The
 * timed cases render a test programme, prepare rigs driven by 6 dB of gain, and pass the processor
 * time of the measured run to the library by hand; runs made for comparison go into the counters
 * alone. Rigs live through all iterations of a case, so filter, envelope and meter states carry
 * over from one iteration to the next. The last case looks at heap growth instead of time.
 */
#include "ThreadClock.h"
#include "engine/dsp/vector/VectorKernels.h"
#include "host/Programme.h"
#include "support/ProcessorRig.h"
#include "support/ReferenceChain.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace
{
using Set = juce::AudioChannelSet;

constexpr auto sampleRate = 48000.0, programmeSeconds = 8.0;
constexpr auto gainDb = 6.0f;

/** Processor time, not counting the copy that is made to work on. */
double secondsToProcess (auto& chain, juce::AudioBuffer<double> audio)
{
    // The buffer is taken by value, so the caller's programme stays unprocessed and can be used
    // again for the next run.
    const auto start = getThreadSeconds();
    chain.process (audio);
    return getThreadSeconds() - start;
}

struct DrivenRig : ProcessorRig
{
    explicit DrivenRig (const Set& layout, int samplesPerBlock = 512)
    {
        prepare (layout, sampleRate, samplesPerBlock);
        set (ParameterIds::gain, gainDb);
    }
};

/** The product and the reference take turns, so that whatever else the machine does falls on both. */
void Chain (benchmark::State& state, const Set& layout, int blockSize, const VectorKernels* kernels)
{
    // Must come before the kernels are put to use, as AVX2 instructions stop a processor that
    // lacks them with an illegal instruction.
    if (kernels == &wideKernels && ! canRunWideKernels())
        return state.SkipWithError ("this processor has no AVX2");

    // Declared before the rigs, so that the choice holds while they are prepared and until they
    // are gone.
    const ScopedVectorKernels chosen (*kernels);
    const auto programme = makeProgramme (layout.size(), sampleRate, programmeSeconds);
    DrivenRig product (layout, blockSize);
    ReferenceChain reference (layout, sampleRate, blockSize);
    reference.settings.gainDb = gainDb;

    auto productSeconds = 0.0, referenceSeconds = 0.0;

    for (auto _ : state)
    {
        const auto seconds = secondsToProcess (product, programme);
        state.SetIterationTime (seconds);
        productSeconds += seconds;
        referenceSeconds += secondsToProcess (reference, programme);
    }

    // Above 1 the product is the faster one: 2 s for the reference against 1 s for the product
    // gives 2.
    state.counters["xReference"] = referenceSeconds / productSeconds;
    // Seconds of audio per second of processor time: 5 iterations of 8 s that took 0.4 s together
    // give 100.
    state.counters["xRealTime"] = programmeSeconds * (double) state.iterations() / productSeconds;
}

void SilenceAfterLoudPassage (benchmark::State& state)
{
    const auto programme = makeProgramme (2, sampleRate, programmeSeconds);
    auto silence = programme;
    // Keeps the programme's length and channel count, so that the times of signal and silence
    // compare directly.
    silence.applyGain (0.0);

    DrivenRig rig (Set::stereo());
    auto signalSeconds = 0.0, silenceSeconds = 0.0;

    for (auto _ : state)
    {
        // Loads the filters and envelopes afresh, since the silence of the iteration before has
        // let them decay.
        signalSeconds += secondsToProcess (rig, programme);

        // Long enough for every filter and envelope but the slowest to decay into the denormals.
        auto slowestStretch = 0.0;

        // 64 s of silence in stretches of 8 s. Taking the slowest keeps a short slowdown from
        // being averaged away.
        for (int stretch = 0; stretch < 8; ++stretch)
            slowestStretch = std::max (slowestStretch, secondsToProcess (rig, silence));

        state.SetIterationTime (slowestStretch);
        silenceSeconds += slowestStretch;
    }

    // Both sums hold one 8 s stretch per iteration, so 1 means that the worst silence costs as
    // much as signal.
    state.counters["costOfSignal"] = silenceSeconds / signalSeconds;
}

void CostPerChannel (benchmark::State& state, const Set& layout)
{
    const auto programme = makeProgramme (layout.size(), sampleRate, programmeSeconds);
    const auto stereoProgramme = makeProgramme (2, sampleRate, programmeSeconds);
    DrivenRig rig (layout), stereoRig (Set::stereo());
    auto seconds = 0.0, stereoSeconds = 0.0;

    for (auto _ : state)
    {
        const auto taken = secondsToProcess (rig, programme);
        state.SetIterationTime (taken);
        seconds += taken;
        stereoSeconds += secondsToProcess (stereoRig, stereoProgramme);
    }

    // 0.6 s for the 6 channels of 5.1 is 0.1 s a channel; against 0.1 s for stereo, or 0.05 s a
    // channel, that gives 2.
    state.counters["costOfStereoChannel"] = (seconds / layout.size()) / (stereoSeconds / 2.0);
}

/** The gated lists are gone through until they are full, so the blocks just short of the hour are the slowest. */
void BlockThatEndsASecond (benchmark::State& state, int secondsPlayed)
{
    const auto programme = makeProgramme (2, sampleRate, 1.0);
    DrivenRig rig (Set::stereo());

    for (int second = 0; second < secondsPlayed; ++second)
        secondsToProcess (rig, programme);

    auto upToLastBlock = programme, lastBlock = programme;
    // Together the two parts last exactly one second, 47,488 and 512 samples at the default block
    // size, so the timed block keeps falling on the end of a second.
    upToLastBlock.setSize (2, programme.getNumSamples() - rig.blockSize, true);
    lastBlock.setSize (2, rig.blockSize, true);
    auto slowest = 0.0;

    for (auto _ : state)
    {
        secondsToProcess (rig, upToLastBlock);
        const auto seconds = secondsToProcess (rig, lastBlock);
        state.SetIterationTime (seconds);
        slowest = std::max (slowest, seconds);
    }

    // The part of the block's own duration that was used up: 512 samples last 10.67 ms, so 1.07 ms
    // gives about 0.1.
    state.counters["shareOfBlock"] = slowest / (rig.blockSize / sampleRate);
}

void PreparedStereoInstance (benchmark::State& state)
{
    const auto bytesInUse = []
    {
        // Large allocations are mapped outside the heap's arenas and are counted in hblkhd, so
        // uordblks alone would miss them.
        const auto heap = mallinfo2();
        return (double) (heap.uordblks + heap.hblkhd);
    };

    for (auto _ : state)
    {
        const auto before = bytesInUse();
        const ProcessorRig rig;
        // Read while the rig is still alive; it is destroyed at the end of the iteration.
        state.counters["megabytes"] = (bytesInUse() - before) / 1.0e6;
    }
}

void fiveTimedRounds (benchmark::internal::Benchmark* benchmark)
{
    // Without manual time the library would time the whole loop body, with its copies and
    // comparison runs.
    benchmark->UseManualTime()->Iterations (5)->Unit (benchmark::kMillisecond);
}
} // namespace

BENCHMARK_CAPTURE (Chain, stereo_512_avx2, Set::stereo(), 512, &wideKernels)->Apply (fiveTimedRounds);
BENCHMARK_CAPTURE (Chain, 7.1.4_512_avx2, Set::create7point1point4(), 512, &wideKernels)->Apply (fiveTimedRounds);
BENCHMARK_CAPTURE (Chain, stereo_64_avx2, Set::stereo(), 64, &wideKernels)->Apply (fiveTimedRounds);
BENCHMARK_CAPTURE (Chain, stereo_512_baseline, Set::stereo(), 512, &baselineKernels)->Apply (fiveTimedRounds);
BENCHMARK (SilenceAfterLoudPassage)->Apply (fiveTimedRounds);
BENCHMARK_CAPTURE (CostPerChannel, 5.1, Set::create5point1())->Apply (fiveTimedRounds);
BENCHMARK_CAPTURE (CostPerChannel, 9.1.6, Set::create9point1point6())->Apply (fiveTimedRounds);
// The 5 timed iterations play a second each, so this case ends at 3,595 s, still short of the
// hour. More than 10 iterations would run past it.
BENCHMARK_CAPTURE (BlockThatEndsASecond, lists_almost_full, 3590)->Apply (fiveTimedRounds);
BENCHMARK_CAPTURE (BlockThatEndsASecond, lists_full, 3610)->Apply (fiveTimedRounds);
BENCHMARK (PreparedStereoInstance)->Iterations (1);
