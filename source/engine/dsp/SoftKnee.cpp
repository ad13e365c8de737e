/*
 * Places the knee around its threshold, half the width to each side.
 */
#include "engine/dsp/SoftKnee.h"

#include <cmath>

SoftKnee::SoftKnee (double thresholdDb, double kneeWidthDb) noexcept
    : lowDb (thresholdDb - kneeWidthDb / 2.0),
      widthDb (kneeWidthDb),
      lowLevel (std::pow (10.0, lowDb / 20.0))
{
}
