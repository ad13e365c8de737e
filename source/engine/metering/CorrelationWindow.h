#pragma once

#include "engine/dsp/Block.h"

#include <vector>

/** The correlation of the first two channels over the last second. Audio thread only. */
class CorrelationWindow
{
public:
    void prepare (double sampleRate);
    void reset() noexcept;
    void process (Block) noexcept;

    /** From -1 to 1, and 1 while either channel is still. */
    float getCorrelation() const noexcept;

private:
    struct Pair
    {
        double x = 0.0, y = 0.0;
    };

    struct Sums
    {
        double x = 0.0, y = 0.0, xx = 0.0, yy = 0.0, xy = 0.0;
    };

    std::vector<Pair> ring;
    size_t position = 0, count = 0;
    Sums sums;
};
