#pragma once

#include "engine/dsp/Block.h"

#include <vector>

/** Raises audio to eight times its rate and brings it back, through three 2x stages. Audio thread only. */
class Oversampler8x
{
public:
    static constexpr int factor = 8;

    /** The delay of the round trip in samples at the host rate, rounded up. */
    static constexpr int latencySamples = 4;

    Oversampler8x();

    void prepare (int maxBlockSize, int numChannels);
    void reset() noexcept;

    /** Returns the 8x signal, which may be changed in place before it is brought down again. */
    Block upsample (Block input) noexcept;
    void downsample (Block output) noexcept;

private:
    /** Samples with room ahead of them, where a stage lays what came before so that its filter reads one run. */
    class Line
    {
    public:
        void resize (size_t numSamples) { storage.assign (headroom + numSamples, 0.0); }
        double* data() noexcept { return storage.data() + headroom; }

    private:
        static constexpr size_t headroom = 64;

        std::vector<double> storage;
    };

    class Stage
    {
    public:
        explicit Stage (std::span<const double> taps);

        void prepare (size_t numChannels);
        void reset() noexcept;
        void upsample (size_t channel, Line& source, size_t numIn, double* target) noexcept;
        void downsample (size_t channel, Line& source, size_t numIn, double* target) noexcept;

    private:
        using History = std::vector<double>;

        static const double* prependHistory (History&, Line&, size_t numNew) noexcept;

        std::vector<double> reversedTaps;
        std::vector<History> upHistories, downHistories;
    };

    Stage stage1, stage2, stage3;

    // One channel at a time passes through the lower rates, so they stay in the cache.
    Line buffer1x, buffer2x, buffer4x;
    std::vector<Line> buffer8x;
    std::vector<double*> channels8x;
};
