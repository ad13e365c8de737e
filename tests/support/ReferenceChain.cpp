/*
 * Runs audio through a chain of level stages and collects readings on the way. Each block is
 * clamped, measured and amplified, raised to eight times the rate in three doublings, and there
 * cut by grip, stabilise and clip before it comes down again and gets its trim. Filters, envelopes
 * and counters live in Stages and carry over from block to block. Some values are fed back: the
 * slopes and the energy offset found in one block steer the next, so the order of the calls is
 * part of the sound.
 */
#include "support/ReferenceChain.h"

#include "engine/dsp/KWeightingFilter.h"
#include "engine/dsp/OversamplerTaps.h"

#include <span>

namespace
{
using Buffer = juce::AudioBuffer<double>;

// Silence from -100 dB down; -20 dB gives 0.1.
float gainFor (float db)
{
    return db > -100.0f ? std::pow (10.0f, 0.05f * db) : 0.0f;
}

// Use a factor of 20 for amplitudes and 10 for powers. Levels of 1e-20 or less, zero included,
// give -140 instead of minus infinity.
double toDb (double level, double factor = 20.0)
{
    return level > 1e-20 ? factor * std::log10 (level) : -140.0;
}

// The cut that holds a level at the threshold, eased in by a parabola across the knee. With a
// threshold of -1 and a width of 0.2, the cut is 0 at -1.1 dB, 0.01 / 0.4 = 0.025 dB at -1.0 and
// 0.1 dB at -0.9, where it meets the straight part.
double kneeCut (double levelDb, double thresholdDb, double width)
{
    const auto low = thresholdDb - width / 2;

    if (levelDb <= low)
        return 0.0;

    return levelDb >= thresholdDb + width / 2 ? levelDb - thresholdDb : (levelDb - low) * (levelDb - low) / (2 * width);
}

// Doubles or halves the rate with one FIR filter, keeping a separate delay line per channel for
// each direction. The taps are only referred to, so they must outlive this.
struct Resampler
{
    Resampler (std::span<const double> taps, int numChannels)
        : h (taps),
          upLines ((size_t) numChannels, std::vector<double> (h.size())),
          downLines (upLines)
    {
    }

    static void push (std::vector<double>& line, double x)
    {
        // The newest sample sits at index 0. The ranges overlap and move right, so the copy has to
        // run from the back.
        std::copy_backward (line.begin(), line.end() - 1, line.end());
        line[0] = x;
    }

    void up (const Buffer& source, int numIn, Buffer& target)
    {
        for (int channel = 0; channel < source.getNumChannels(); ++channel)
        {
            auto& line = upLines[(size_t) channel];
            auto* out = target.getWritePointer (channel);

            for (const auto x : std::span (source.getReadPointer (channel), (size_t) numIn))
            {
                push (line, x);
                double even = 0, odd = 0;

                // Only every second input of the doubled signal would be non-zero, so the even
                // taps make one output and the odd taps the other. The number of taps must be odd:
                // the last even tap has no odd partner and is added after the loop. The factor of
                // 2 makes up for the missing samples' energy.
                for (size_t m = 0; m < h.size() / 2; ++m)
                {
                    even += line[m] * h[2 * m];
                    odd += line[m] * h[2 * m + 1];
                }

                *out++ = 2 * (even + line[h.size() / 2] * h.back());
                *out++ = 2 * odd;
            }
        }
    }

    void down (const Buffer& source, int numIn, Buffer& target)
    {
        for (int channel = 0; channel < source.getNumChannels(); ++channel)
        {
            auto& line = downLines[(size_t) channel];
            const auto* in = source.getReadPointer (channel);

            // Two samples go in for each one out, so numIn has to be even.
            for (auto& y : std::span (target.getWritePointer (channel), (size_t) numIn / 2))
            {
                push (line, *in++);
                push (line, *in++);
                y = std::inner_product (h.begin(), h.end(), line.begin(), 0.0);
            }
        }
    }

    std::span<const double> h;
    std::vector<std::vector<double>> upLines, downLines;
};

// Follows the envelope of a signal in decibels and gives its slope in dB per second over about 50
// microseconds and 5 milliseconds. At 384 kHz the windows are 19 and 1920 samples, and the ring
// has 2048 places.
struct Slopes
{
    explicit Slopes (double rate8x) : rate (rate8x), ring ((size_t) juce::nextPowerOfTwo ((int) slowWindow + 1), -140.0)
    {
    }

    void process (double x)
    {
        envelope += (x - envelope) * (x > envelope ? attack : release);
        const auto db = envelope > 1e-12 ? std::max (20 * std::log10 (envelope), -140.0) : -140.0;
        const auto mask = ring.size() - 1;

        // The ring's size is a power of two, so the mask also wraps an index that went below zero:
        // 0 - 19 lands on 2029. Early reads find the initial -140.
        ring[index & mask] = db;
        fast = (db - ring[(index - fastWindow) & mask]) * fastScale;
        slow = (db - ring[(index - slowWindow) & mask]) * slowScale;
        ++index;
    }

    const double rate, attack = 1 - std::exp (-1 / (0.0001 * rate)), release = 1 - std::exp (-1 / (0.005 * rate));
    const size_t fastWindow = (size_t) std::lround (rate * 5e-5), slowWindow = (size_t) std::lround (rate * 0.005);
    const double fastScale = rate / (double) fastWindow, slowScale = rate / (double) slowWindow;
    std::vector<double> ring;
    size_t index = 0;
    double envelope = 0, fast = 0, slow = 0;
};

// A damped spring system advanced by one millisecond per step. x is a cut in dB, drawn strongly to
// target and weakly to road. At a composure of 0.5 the two pulls are 75 and about 3.55, so a
// target of 2 with no road settles near 1.91.
struct Skyhook
{
    float step (float composure, float road, float target)
    {
        const auto w = (0.5f - 0.4f * composure) * 6.2831855f;
        const auto stiffness = w * w, damping = std::sqrt (stiffness) * ((0.25f * composure + 0.6f) * 2);

        // The speed is updated before the position, and the position uses the new speed.
        v += (75 * (composure + 0.5f) * (target - x) + stiffness * (road - x) + -damping * v) * 0.001f;
        x += v * 0.001f;

        // A cut can't turn into a boost. Downward speed is dropped here, or it would hold x at
        // zero after the pull has turned.
        if (x < 0)
        {
            x = 0;
            v = std::max (v, 0.0f);
        }

        // A gap of more than 3 dB is crossed in a straight line of 50 steps instead. The end point
        // is fixed at the start, so changes of target wait until the glide is over.
        if (! gliding && std::abs (target - x) > 3)
            std::tie (gliding, from, to, count) = std::tuple (true, x, target, 0);

        if (gliding)
        {
            const auto r = std::min ((float) ++count / 50, 1.0f);
            v = 0;
            x = from + (to - from) * r;
            gliding = r < 1;
        }

        return x;
    }

    float x = 0, v = 0, from = 0, to = 0;
    bool gliding = false;
    int count = 0;
};
} // namespace

// Holds all state of the chain. Settings are read through a reference, so a change takes effect
// from the next block. No block may be longer than blockSize, which the work buffers are sized
// for.
struct ReferenceChain::Stages
{
    Stages (ReferenceChain& chain, const juce::AudioChannelSet& layout, double sampleRate, int maxBlockSize)
        : set (chain.settings),
          read (chain.readings),
          rate (sampleRate),
          blockSize (maxBlockSize),
          numChannels (layout.size())
    {
        // The LFE channel is left out of level detection and of the linked cuts, but it still gets
        // the clamp, the gain, the clipper and the trim.
        for (int channel = 0; channel < numChannels; ++channel)
            if (layout.getTypeOfChannel (channel) != juce::AudioChannelSet::LFE)
                mains.push_back (channel);

        // Each measuring point needs its own filter state per main channel, so the prepared filter
        // is copied.
        KWeightingFilter filter;
        filter.prepare (rate);
        inputFilters = skyFilters = outputFilters = std::vector (mains.size(), filter);
    }

    void process (Buffer& block)
    {
        const auto n = block.getNumSamples();

        for (int channel = 0; channel < numChannels; ++channel)
            for (auto& x : std::span (block.getWritePointer (channel), (size_t) n))
                x = std::clamp (x, -1000.0, 1000.0);

        read.inputEnergy += weightedEnergy (block, inputFilters);
        read.inputPeak = std::max (read.inputPeak, block.getMagnitude (0, 0, n));
        block.applyGain (gainFor (set.gainDb));
        followInputLevel (block);
        // This uses the slow slope left by the previous block, as stabilise hasn't run yet.
        followSky (block);

        stage1.up (block, n, at2x);
        stage2.up (at2x, 2 * n, at4x);
        stage3.up (at4x, 4 * n, at8x);

        // Taken before grip scales the audio, so the slopes follow the uncut signal.
        for (int t = 0; t < 8 * n; ++t)
            linkedPeaks[(size_t) t] = linkedPeak (at8x, t);

        const auto road = grip (8 * n);
        stabilise (8 * n, road);
        clip (8 * n);
        read.stabiliserCutDb = currentCut;
        read.largestTotalCutDb = std::max (read.largestTotalCutDb, currentCut + road);
        // Measured after the clipper at the high rate; samplePeak follows once the audio is back
        // at the original rate.
        read.truePeak = std::max (read.truePeak, at8x.getMagnitude (0, 8 * n));

        stage3.down (at8x, 8 * n, at4x);
        stage2.down (at4x, 4 * n, at2x);
        stage1.down (at2x, 2 * n, block);

        read.samplePeak = std::max (read.samplePeak, block.getMagnitude (0, n));
        // Runs before the trim, so the trim can't affect it. The new offset reaches stabilise in
        // the next block.
        followEnergy (block);
        block.applyGain (gainFor (set.trimDb));
        read.trimPeak = std::max (read.trimPeak, block.getMagnitude (0, n));
        read.outputEnergy += weightedEnergy (block, outputFilters);
        correlate (block);
    }

    double linkedPeak (const Buffer& audio, int i) const
    {
        auto peak = 0.0;

        for (const auto channel : mains)
            peak = std::max (peak, std::abs (audio.getSample (channel, i)));

        return peak;
    }

    void scaleMains (int t, double gain)
    {
        for (const auto channel : mains)
            at8x.getWritePointer (channel)[t] *= gain;
    }

    // Each call advances the filters, so call it exactly once per sample with any one set.
    double weightedPower (const Buffer& block, int i, std::vector<KWeightingFilter>& filters) const
    {
        auto sum = 0.0;

        for (size_t j = 0; j < mains.size(); ++j)
            sum += juce::square (filters[j].processSample (block.getSample (mains[j], i)));

        return sum;
    }

    double weightedEnergy (const Buffer& block, std::vector<KWeightingFilter>& filters) const
    {
        auto sum = 0.0;

        for (int i = 0; i < block.getNumSamples(); ++i)
            sum += weightedPower (block, i, filters);

        return sum;
    }

    void followInputLevel (const Buffer& block)
    {
        const auto coefficient = 1 - std::exp (-1 / (0.3 * rate));

        for (int channel = 0; channel < numChannels; ++channel)
            for (const auto x : std::span (block.getReadPointer (channel), (size_t) block.getNumSamples()))
                levels[(size_t) channel] += (std::abs (x) - levels[(size_t) channel]) * coefficient;

        read.inputLevel = { levels[0], levels[numChannels > 1 ? 1 : 0] };
    }

    void followSky (const Buffer& block)
    {
        // The steeper the slope, the shorter the averaging time. A slope of 80 dB per second gives
        // 0.5, and a flat signal gives 4, clamped to 3. At a foresight of 50 that 3 becomes a
        // target of 2 seconds; at 0 the target stays 1.
        const auto k = std::clamp (1 / std::max (std::abs ((float) slopes.slow) / 40.0, 0.25), (double) 0.3f, 3.0);
        const auto target = 1 + set.foresight / 100 * (k - 1);
        // Smoothed once per block, about 10% of the way when shortening and 2.5% when lengthening,
        // so the block size matters.
        skySeconds += (target - skySeconds) * (1 - std::exp (skySeconds > target ? -0.1 : -0.025));

        const auto slowly = 1 - std::exp (-1 / (rate * skySeconds)), quickly = 1 - std::exp (-1 / (rate * 0.05));
        const auto share = 1.0 / (double) mains.size();

        for (int i = 0; i < block.getNumSamples(); ++i)
        {
            auto raw = 0.0;

            for (const auto channel : mains)
                raw += juce::square (block.getSample (channel, i));

            skyPower += (share * weightedPower (block, i, skyFilters) - skyPower) * slowly;
            rawPower += (share * raw - rawPower) * quickly;
        }
    }

    // Cuts peaks with a fast shared gain and returns the largest cut of the block, which stabilise
    // takes as road. At a grip of 50 and a ceiling of -1, the threshold is -4 dB, the knee 3 dB
    // wide and the release 27.5 ms.
    float grip (int n8)
    {
        const double g = set.grip / 100;
        const auto attack = std::exp (-1 / (8 * rate * 0.00001));
        const auto release = std::exp (-1 / ((50 - 45 * g) * 0.001 * 8 * rate));
        auto largest = 0.0;

        for (int t = 0; t < n8; ++t)
        {
            const auto wanted = kneeCut (toDb (linkedPeak (at8x, t)), set.ceilingDb - 6 * g, 6 * (0.8 - 0.6 * g));
            gripCut = wanted + (gripCut - wanted) * (wanted > gripCut ? attack : release);

            if (gripCut > 0.001)
            {
                scaleMains (t, gripCut < 100 ? std::pow (10.0, -gripCut / 20) : 0.0);
                largest = std::max (largest, gripCut);
            }
        }

        return (float) largest;
    }

    // Works out a slow cut once per millisecond from loudness, slopes and the energy offset. With
    // a ceiling of -1, loudness of -14 LUFS asks for 3 dB, and up to -17 for none. Below -60 dB of
    // raw power the target is zero.
    void stabilise (int n8, float road)
    {
        const auto skyLufs = (float) (toDb (skyPower, 10) - 0.691);
        const auto loud = (float) toDb (rawPower, 10) >= -60;

        for (int t = 0; t < n8; ++t, ++stepCounter)
        {
            slopes.process (linkedPeaks[(size_t) t]);

            // The counter lives on between blocks, so the spacing of the steps doesn't depend on
            // the block size.
            if (stepCounter >= stepPeriod)
            {
                const auto rise = (0.5 * std::max (slopes.fast, 0.0) + 0.3 * std::max (slopes.slow, 0.0)) / 1000;
                const auto boost = (float) (set.foresight / 100 * std::min (rise, 6.0));
                const auto over = std::max (skyLufs + 16 - set.ceilingDb, 0.0f);
                // The offset is zero or negative, so subtracting it deepens the cut.
                const auto target = loud ? over + std::min (boost, 2.0f) - (float) energyOffset : 0.0f;

                stepCounter = 0;
                previousCut = std::exchange (currentCut, skyhook.step (set.composure / 100, road, target));
            }

            // Moves from the last cut to the new one over the following period, which avoids jumps
            // but lags by one step.
            const auto cut = (float) stepCounter / (float) stepPeriod * (currentCut - previousCut) + previousCut;

            if (cut > 0.001f)
                scaleMains (t, gainFor (-cut));
        }
    }

    // Treats every channel on its own, LFE included, and brings anything above the knee down to
    // the ceiling.
    void clip (int n8)
    {
        for (int channel = 0; channel < numChannels; ++channel)
            for (auto& x : std::span (at8x.getWritePointer (channel), (size_t) n8))
                if (const auto cut = kneeCut (toDb (std::abs (x)), set.ceilingDb, 0.2); cut > 0)
                    x *= cut < 100 ? std::pow (10.0, -cut / 20) : 0.0;
    }

    void followEnergy (const Buffer& block)
    {
        const double amount = set.energy / 100;
        const auto release = std::exp (-1 / (0.02 * rate));

        for (int i = 0; i < block.getNumSamples(); ++i)
        {
            const auto peak = linkedPeak (block, i);
            energyEnvelope = peak > energyEnvelope ? peak : energyEnvelope * release;
        }

        // Adds up how far the envelope exceeds the ceiling, weighted by time. At an energy of 50,
        // 0.5 dB over for 512 samples at 48 kHz lowers the offset by about 0.003 dB, and the limit
        // is -0.275 dB.
        energyOffset +=
            block.getNumSamples() / rate * (0.1 + 0.9 * amount) * std::min (set.ceilingDb - toDb (energyEnvelope), 0.0);
        energyOffset = std::clamp (energyOffset, -(0.05 + 0.45 * amount), 0.0);
    }

    void correlate (const Buffer& block)
    {
        const auto count = [this] (std::pair<double, double> pair, double sign)
        {
            const auto [x, y] = pair;
            sx += sign * x, sy += sign * y, sxx += sign * x * x, syy += sign * y * y, sxy += sign * x * y;
        };

        for (int i = 0; i < block.getNumSamples(); ++i)
        {
            // The oldest pair leaves the sums before its place is reused, so they cover the last
            // second. Until the ring has filled, the pair that leaves is zero.
            auto& pair = pairs[numPairs++ % pairs.size()];
            count (pair, -1);
            pair = { block.getSample (0, i), block.getSample (numChannels > 1 ? 1 : 0, i) };
            count (pair, 1);
        }

        const auto n = (double) std::min (numPairs, pairs.size());
        read.correlation = (sxy - sx * sy / n) / std::sqrt ((sxx - sx * sx / n) * (syy - sy * sy / n));
    }

    const Settings& set;
    Readings& read;
    const double rate;
    const int blockSize, numChannels, stepPeriod = 8 * (int) std::lround (rate / 1000);
    std::vector<int> mains;
    std::vector<KWeightingFilter> inputFilters, skyFilters, outputFilters;

    Resampler stage1 { OversamplerTaps::stage1, numChannels }, stage2 { OversamplerTaps::stage2, numChannels },
        stage3 { OversamplerTaps::stage3, numChannels };
    Buffer at2x { numChannels, 2 * blockSize }, at4x { numChannels, 4 * blockSize },
        at8x { numChannels, 8 * blockSize };
    // Parentheses give the size; braces would ask for a list holding that one value.
    std::vector<double> linkedPeaks = std::vector<double> (8 * (size_t) blockSize);
    std::vector<double> levels = std::vector<double> ((size_t) numChannels);

    Slopes slopes { 8 * rate };
    Skyhook skyhook;
    double skySeconds = 1, skyPower = 0, rawPower = 0, gripCut = 0, energyEnvelope = 0, energyOffset = 0;
    int stepCounter = 0;
    float previousCut = 0, currentCut = 0;

    std::vector<std::pair<double, double>> pairs { (size_t) std::lround (rate) };
    size_t numPairs = 0;
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
};

// Stages keeps references to settings and readings, which are declared before it and so already
// exist.
ReferenceChain::ReferenceChain (const juce::AudioChannelSet& layout, double sampleRate, int blockSize)
    : stages (std::make_unique<Stages> (*this, layout, sampleRate, blockSize))
{
}

// Defined here because unique_ptr needs the complete Stages type to delete it.
ReferenceChain::~ReferenceChain() = default;

void ReferenceChain::process (Buffer& audio)
{
    const juce::ScopedNoDenormals noDenormals;

    for (int start = 0; start < audio.getNumSamples(); start += stages->blockSize)
    {
        Buffer block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                      std::min (stages->blockSize, audio.getNumSamples() - start));
        stages->process (block);
    }
}
