/*
 * Carries each channel up through three 2x stages, and back down through the same stages in
 * reverse. The 8x signal stays in this object's own buffers between the two calls, so a downsample
 * must follow its upsample with the same number of host samples. Each stage keeps a history for
 * each channel and direction, which lets its filter run on across blocks. The lower-rate buffers
 * hold nothing that outlasts a channel's pass.
 */
#include "engine/dsp/Oversampler8x.h"

#include "engine/dsp/OversamplerTaps.h"
#include "engine/dsp/vector/VectorKernels.h"

#include <algorithm>

Oversampler8x::Oversampler8x()
    : stage1 (OversamplerTaps::stage1),
      stage2 (OversamplerTaps::stage2),
      stage3 (OversamplerTaps::stage3)
{
}

void Oversampler8x::prepare (int maxBlockSize, int numChannels)
{
    const auto maxSamples = (size_t) maxBlockSize;

    for (auto* stage : { &stage1, &stage2, &stage3 })
        stage->prepare ((size_t) numChannels);

    buffer1x.resize (maxSamples);
    buffer2x.resize (2 * maxSamples);
    buffer4x.resize (4 * maxSamples);
    buffer8x.resize ((size_t) numChannels);
    channels8x.clear();

    for (auto& line : buffer8x)
    {
        line.resize (factor * maxSamples);
        // The outer vector has its final size by now, so these pointers stay good until the next
        // prepare.
        channels8x.push_back (line.data());
    }
}

void Oversampler8x::reset() noexcept
{
    for (auto* stage : { &stage1, &stage2, &stage3 })
        stage->reset();
}

Block Oversampler8x::upsample (Block input) noexcept
{
    const auto n = input.numSamples;

    // The channel count comes from prepare, so the input needs at least that many channels.
    for (size_t channel = 0; channel < buffer8x.size(); ++channel)
    {
        // The input is copied because a stage writes its history just ahead of the samples, where
        // the caller's memory has no room.
        std::copy_n (input.channels[channel], n, buffer1x.data());
        stage1.upsample (channel, buffer1x, n, buffer2x.data());
        stage2.upsample (channel, buffer2x, 2 * n, buffer4x.data());
        stage3.upsample (channel, buffer4x, 4 * n, buffer8x[channel].data());
    }

    return { channels8x.data(), (int) channels8x.size(), factor * n };
}

void Oversampler8x::downsample (Block output) noexcept
{
    const auto n = output.numSamples;

    for (size_t channel = 0; channel < buffer8x.size(); ++channel)
    {
        stage3.downsample (channel, buffer8x[channel], 8 * n, buffer4x.data());
        stage2.downsample (channel, buffer4x, 4 * n, buffer2x.data());
        stage1.downsample (channel, buffer2x, 2 * n, output.channels[channel]);
    }
}

//==============================================================================
Oversampler8x::Stage::Stage (std::span<const double> taps) : reversedTaps (taps.rbegin(), taps.rend())
{
    // The kernels take the taps in pairs, one of each phase.
    if (reversedTaps.size() % 2 != 0)
        reversedTaps.insert (reversedTaps.begin(), 0.0);
}

void Oversampler8x::Stage::prepare (size_t numChannels)
{
    // With 8 taps, each phase has 4 and needs 3 earlier samples on the way up. On the way down all
    // 8 are used and two new samples come in for each output, which leaves 6 earlier ones.
    upHistories.assign (numChannels, History (reversedTaps.size() / 2 - 1));
    downHistories.assign (numChannels, History (reversedTaps.size() - 2));
}

void Oversampler8x::Stage::reset() noexcept
{
    for (auto* histories : { &upHistories, &downHistories })
        for (auto& history : *histories)
            std::ranges::fill (history, 0.0);
}

void Oversampler8x::Stage::upsample (size_t channel, Line& source, size_t numIn, double* target) noexcept
{
    const auto* run = prependHistory (upHistories[channel], source, numIn);
    getVectorKernels().interpolate (run, numIn, reversedTaps.data(), reversedTaps.size(), target);
}

void Oversampler8x::Stage::downsample (size_t channel, Line& source, size_t numIn, double* target) noexcept
{
    const auto* run = prependHistory (downHistories[channel], source, numIn);
    // Two samples in give one out, so numIn must be even.
    getVectorKernels().decimate (run, numIn / 2, reversedTaps.data(), reversedTaps.size(), target);
}

const double* Oversampler8x::Stage::prependHistory (History& history, Line& line, size_t numNew) noexcept
{
    // This points into the line's headroom, so a history must not be longer than that.
    auto* run = line.data() - history.size();
    std::ranges::copy (history, run);
    // The newest samples are kept for the next block. As the old history already lies in the run,
    // this holds for short blocks too: with 3 kept and 2 new, the run has 5 samples, and the last
    // 3 are one old and two new.
    std::copy_n (run + numNew, history.size(), history.begin());
    return run;
}
