#pragma once

#include "engine/dsp/Block.h"
#include "engine/dsp/SoftKnee.h"

/** The last safety stage: pulls every 8x sample of every channel down to the Ceiling, through a narrow knee.
    It has no memory. Audio thread only.
*/
class CeilingClipper
{
public:
    void setCeiling (float ceilingDb) noexcept { knee = { ceilingDb, kneeWidthDb }; }
    void process (Block oversampled) const noexcept;

private:
    static constexpr double kneeWidthDb = 0.2;

    SoftKnee knee { -1.0, kneeWidthDb };
};
