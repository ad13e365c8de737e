#pragma once

#include "engine/dsp/Block.h"

#include <array>

/** The average magnitude of the first two channels, for the input meter's bars. Audio thread only. */
class InputLevelFollower
{
public:
    void prepare (double sampleRate) noexcept;
    void process (Block) noexcept;
    float getLevelDb (size_t side) const noexcept;

private:
    double decay = 0.0;
    std::array<double, 2> envelopes {};
};
