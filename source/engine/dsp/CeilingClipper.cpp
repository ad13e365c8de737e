/*
 * Clips the channels in place, one after another, through a vector kernel and one shared knee.
 */
#include "engine/dsp/CeilingClipper.h"

#include "engine/dsp/vector/VectorKernels.h"

void CeilingClipper::process (Block oversampled) const noexcept
{
    for (int channel = 0; channel < oversampled.numChannels; ++channel)
        getVectorKernels().clip (oversampled[channel].data(), oversampled.numSamples, knee);
}
