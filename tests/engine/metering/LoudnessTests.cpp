/*
 * Compares the loudness meter with libebur128 on tone sequences, then checks its windows, gates
 * and the switch to the 5.1 reference. The bench feeds a bare meter in fixed blocks and returns
 * the same audio, so that the reference measures exactly what the meter heard. The last test runs
 * a whole processor, because the switch depends on transport and bypass.
 */
#include "host/Measurement.h"
#include "support/Blocks.h"
#include "support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace
{
/** How far our K-weighting lies under the standard's at 1 kHz. */
constexpr auto knownOffsetLu = 0.26;

struct Tone
{
    double levelDb, seconds;
};

/** A stereo meter on its own, which hears the same on both sides. */
struct MeterBench
{
    explicit MeterBench (double rate = 48000.0) : sampleRate (rate)
    {
        meter.prepare (sampleRate, makeChannelListsForCount (2), blockSize);
    }

    // Joins the tones into one buffer and meters it in blocks of 1000 samples, the last of which
    // may be shorter. The meter isn't reset, so a second call carries on where the first one
    // ended.
    juce::AudioBuffer<double> play (const std::vector<Tone>& sequence)
    {
        juce::AudioBuffer<double> audio (2, 0);

        for (const auto [levelDb, seconds] : sequence)
        {
            const auto tone = makeTone (1, levelDb, seconds, sampleRate, 1000.0);
            const auto start = audio.getNumSamples();
            audio.setSize (2, start + tone.getNumSamples(), true);

            for (int channel = 0; channel < 2; ++channel)
                audio.copyFrom (channel, start, tone, 0, 0, tone.getNumSamples());
        }

        for (int start = 0; start < audio.getNumSamples(); start += blockSize)
        {
            const std::array channels { audio.getWritePointer (0, start), audio.getWritePointer (1, start) };
            const Block block { channels.data(), 2, (size_t) std::min (blockSize, audio.getNumSamples() - start) };
            // Input and output get the same block, which is why the difference between the two
            // must be exactly 0.
            meter.measureInput (block);
            meter.measureOutput (block);
        }

        return audio;
    }

    static constexpr int blockSize = 1000;
    const double sampleRate;
    LoudnessMeter meter;
};
} // namespace

TEST (Loudness, IntegratedAgreesWithLibebur128OnTheSequencesOfTech3341)
{
    // In the third case the -36 tones fall under the relative gate, about 10 LU below -24.2, and
    // leave -23. In the last nothing is gated: the mean power of 40 s at -26 and 20.1 s at -20
    // comes to -23.
    const std::pair<std::vector<Tone>, double> cases[] {
        { { { -23, 20 } }, -23 },
        { { { -33, 20 } }, -33 },
        { { { -36, 10 }, { -23, 60 }, { -36, 10 } }, -23 },
        { { { -72, 10 }, { -36, 10 }, { -23, 60 }, { -36, 10 }, { -72, 10 } }, -23 },
        { { { -26, 20 }, { -20, 20.1 }, { -26, 20 } }, -23 }
    };

    for (const auto& [sequence, nominalLufs] : cases)
    {
        MeterBench bench;
        const auto theirs = measure (bench.play (sequence), juce::AudioChannelSet::stereo(), 48000.0).integratedLufs;

        EXPECT_NEAR (theirs, nominalLufs, 0.1);
        EXPECT_NEAR (bench.meter.integratedLufs + knownOffsetLu, theirs, 0.01) << sequence.size() << " tones";
        EXPECT_EQ (bench.meter.integratedDifference(), 0.0f);
    }
}

TEST (Loudness, RangeAgreesWithLibebur128OnTheSequencesOfTech3342)
{
    const std::pair<std::vector<Tone>, double> cases[] {
        { { { -20, 20 }, { -30, 20 } }, 10 },
        { { { -20, 20 }, { -15, 20 } }, 5 },
        { { { -40, 20 }, { -20, 20 } }, 20 },
        { { { -50, 20 }, { -35, 20 }, { -20, 20 }, { -35, 20 }, { -50, 20 } }, 15 }
    };

    for (const auto& [sequence, nominalLu] : cases)
    {
        MeterBench bench;
        const auto theirs = measure (bench.play (sequence), juce::AudioChannelSet::stereo(), 48000.0).rangeLu;

        // The wide tolerance is for the nominal value; our own reading has to meet the library's
        // within 0.05.
        EXPECT_NEAR (theirs, nominalLu, 1.0);
        EXPECT_NEAR (bench.meter.loudnessRangeLu, theirs, 0.05) << nominalLu;
    }
}

TEST (Loudness, RangeLeavesOutWhatIsUnderEitherGate)
{
    MeterBench gated;
    // -80 is under the absolute gate. -60 passes that one but lies more than 20 LU below the loud
    // part, so only -20 and -25 are left, 5 LU apart.
    gated.play ({ { -80, 30 }, { -60, 10 }, { -20, 30 }, { -25, 30 } });
    EXPECT_NEAR (gated.meter.loudnessRangeLu, 5.0, 0.05);
}

TEST (Loudness, EachReadingWaitsForItsWindow)
{
    MeterBench bench;
    auto& meter = bench.meter;

    bench.play ({ { -20, 0.1 } });
    EXPECT_NEAR (meter.momentaryLufs, -20.26, 0.02);
    // So far both windows hold the same 0.1 s, hence the exact match.
    EXPECT_EQ (meter.shortTermLufs, meter.momentaryLufs);

    // This makes 0.399 s in all, just short of the 0.4 s that the first integrated block needs;
    // the next millisecond completes it.
    bench.play ({ { -20, 0.299 } });
    EXPECT_EQ (meter.integratedLufs, silenceDb);
    bench.play ({ { -20, 0.001 } });
    EXPECT_NEAR (meter.integratedLufs, -20.26, 0.02);

    bench.play ({ { -20, 2.6 }, { -10, 0.9 } });
    EXPECT_NEAR (meter.momentaryLufs, -10.26, 0.02);
    // The last 3 s hold 2.1 s at -20 and 0.9 s at -10, which has ten times the power: 0.7 + 0.3 *
    // 10 = 3.7 times the power of -20 alone.
    EXPECT_NEAR (meter.shortTermLufs, -20.26 + 10 * std::log10 (0.7 + 0.3 * 10), 0.02);
    EXPECT_EQ (meter.loudnessRangeLu, 0.0f);
    bench.play ({ { -10, 0.1 } });
    // The range gets a value at 3 s and another at 4 s, when a third of the window is at -10: 2/3
    // + 10/3 = 4 times the power, or 6.02 dB. From the 10th to the 95th percentile is 0.85 of
    // that, 5.1 LU.
    EXPECT_NEAR (meter.loudnessRangeLu, 0.85 * 10 * std::log10 (4.0), 0.02);
}

TEST (Loudness, IntegratedIgnoresWhatIsUnderTheGateOrBeyondAnHour)
{
    GatedLoudness loudness;
    loudness.prepare (48000.0, makeChannelListsForCount (1), 1);

    const auto integratedAfter = [&] (int numBlocks, double lufs)
    {
        for (int block = 0; block < numBlocks; ++block)
            loudness.pushBlock (std::pow (10.0, (lufs + 0.691) / 10.0));

        return loudness.getIntegratedLufs();
    };

    EXPECT_EQ (integratedAfter (100, -71.0), silenceDb);

    // At ten blocks a second an hour is 36,000, so the loud block is the last to count. It still
    // raises the result by about 0.12, which shows that the 100 gated blocks before took no room.
    const auto justShortOfAnHour = integratedAfter (35999, -30.0);
    const auto afterAnHour = integratedAfter (1, 0.0);
    EXPECT_NEAR (justShortOfAnHour, -30.0, 0.001);
    EXPECT_GT (afterAnHour, justShortOfAnHour + 0.02);
    EXPECT_EQ (integratedAfter (100, 0.0), afterAnHour);
}

TEST (Loudness, ReferenceSwitchWaitsForTheTransportThenMeasuresTheFold)
{
    ProcessorRig rig (juce::AudioChannelSet::create7point1());
    auto& meter = rig.processor.meter;
    rig.set (ParameterIds::foresight, 0.0f);

    rig.playTone (-40.0, 0.5);
    const float onSevenChannels = meter.integratedLufs;
    // A sine at -40 has a mean power of -43.01 dB, less the 0.26 of our weighting. The seven
    // channels without the LFE count equally, surrounds included.
    EXPECT_NEAR (onSevenChannels, -43.27 + toneDroopDb + 10 * std::log10 (7.0), 0.02);

    rig.playing = false;
    // Cleared by hand, so that the check below can tell whether the switch set it again while the
    // transport stood still.
    meter.integratedResetPending = false;
    rig.processor.setMeterReference51 (true);
    rig.playTone (-40.0, 0.5);
    EXPECT_EQ (meter.integratedLufs, onSevenChannels);
    EXPECT_FALSE (meter.integratedResetPending);

    // Side and rear add up in phase: three channels of one, and two of twice the level.
    rig.playing = true;
    rig.playTone (-40.0, 0.5);
    EXPECT_NEAR (meter.integratedLufs, -43.27 + toneDroopDb + 10 * std::log10 (3.0 + 2 * 4.0), 0.02);
    EXPECT_NEAR (meter.integratedDifference(), -toneDroopDb, 0.02);
    EXPECT_NEAR (meter.truePeak51Db, meter.truePeakDbtp + 6.02, 0.2);

    // Switching back while playing takes effect at the next block: 0.01 s is too short for a new
    // integrated value, so the reading is at silence.
    meter.integratedResetPending = false;
    rig.processor.setMeterReference51 (false);
    rig.playTone (-40.0, 0.01);
    EXPECT_EQ (meter.integratedLufs, silenceDb);
    EXPECT_NEAR (meter.truePeak51Db, meter.truePeakDbtp, 0.2);
    EXPECT_TRUE (meter.integratedResetPending);

    rig.playTone (-40.0, 0.5);
    rig.set (ParameterIds::bypass, 1.0f);
    rig.processor.setMeterReference51 (true);
    rig.playTone (-40.0, 0.01);
    EXPECT_EQ (meter.integratedLufs, silenceDb) << "bypass doesn't hold the switch up";
}
