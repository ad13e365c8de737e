#pragma once

#include "engine/dsp/Block.h"

/** Multiplies every channel, unless the gain is as good as 0 dB. */
void applyGainDb (Block, float gainDb) noexcept;

/** The largest magnitude. */
double findPeak (std::span<const double>) noexcept;
double findPeak (Block) noexcept;

/** Writes the largest magnitude among the listed channels, sample by sample. */
void findLinkedPeaks (Block, std::span<const int> channels, std::span<double> peaks) noexcept;

/** Lowers the listed channels of an 8x block by one cut for each sample. The cuts are used up. */
void applyCuts (Block oversampled, std::span<const int> channels, std::span<double> cutsDb) noexcept;
