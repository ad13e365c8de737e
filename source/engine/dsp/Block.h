#pragma once

#include <span>

/** A view of some channels of audio. It owns nothing and is passed by value. */
struct Block
{
    double* const* channels = nullptr;
    int numChannels = 0;
    size_t numSamples = 0;

    std::span<double> operator[] (int channel) const noexcept { return { channels[channel], numSamples }; }

    /** The channel that a two-channel meter shows on a side, 0 or 1. Mono shows on both. */
    std::span<double> side (size_t index) const noexcept { return (*this)[index > 0 && numChannels > 1 ? 1 : 0]; }
};
