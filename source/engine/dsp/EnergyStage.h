#pragma once

#include "engine/dsp/ChannelLayout.h"

/** Watches the limited signal at the host rate, and gathers its overshoots of the Ceiling into a small
    offset that makes the stabiliser hold the level lower. The offset recovers only on a reset. Audio thread only.
*/
class EnergyStage
{
public:
    void prepare (double newSampleRate, const ChannelLists&, int maxBlockSize);
    void reset() noexcept { envelope = offsetDb = 0.0; }

    /** Energy as a fraction: how fast the offset grows, and how deep it may go. */
    void setAmount (float amount) noexcept;
    void process (Block, float ceilingDb) noexcept;

    /** 0 or negative. */
    float getOffsetDb() const noexcept { return (float) offsetDb; }

private:
    double sampleRate = 48000.0;
    std::vector<int> channelList;
    std::vector<double> linkedPeaks;

    double releaseCoefficient = 0.0, ratePerSecond = 0.5, depthDb = 0.275;
    double envelope = 0.0, offsetDb = 0.0;
};
