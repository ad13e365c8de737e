#pragma once

#include "engine/dsp/ChannelLayout.h"
#include "engine/dsp/KWeightedPower.h"

/** The "sky" that the stabiliser hangs from: the programme's loudness after Gain, slowly smoothed. Audio thread only.
 */
class SkyReferenceLoudness
{
public:
    static constexpr float shortestSeconds = 0.3f, longestSeconds = 3.0f, defaultSeconds = 1.0f;

    void prepare (double newSampleRate, const ChannelLists&, int maxBlockSize);
    void reset() noexcept;

    /** Sets the time constant at once. It glides on from there. */
    void setTime (float seconds) noexcept;
    double getTime() const noexcept { return timeConstant; }

    /** One block's glide: with Foresight, towards a short time constant while the level moves and a long one while it
     * rests. */
    void updateTimeConstant (float slowSlopeDbPerSecond, float foresight) noexcept;

    void process (Block) noexcept;

    float levelLufs() const noexcept;

    /** The unweighted level of the last 50 ms, which tells programme from silence. */
    float rawLevelDb() const noexcept;

private:
    void updateCoefficient() noexcept;

    double sampleRate = 48000.0;
    std::vector<int> channelList;
    double inverseChannelCount = 0.5;
    KWeightedPower weighting;
    std::vector<double> rawPowers;

    double timeConstant = defaultSeconds;
    double kDecay = 0.0, rawDecay = 0.0;
    double kPower = 0.0, rawPower = 0.0;
};
