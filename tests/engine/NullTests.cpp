/*
 * Compares the product with a separate reference implementation over a table of layouts, sample
 * rates, block sizes and settings. Both get the same programme and the same rounded parameter
 * values. Their outputs are then subtracted, and their meter readings compared within small
 * tolerances. Each case runs once with the baseline kernels and once with the wide ones, so both
 * sets of vector code are held to the same reference.
 */
#include "engine/dsp/vector/VectorKernels.h"
#include "host/Programme.h"
#include "support/Blocks.h"
#include "support/ProcessorRig.h"
#include "support/ReferenceChain.h"

#include <gtest/gtest.h>

namespace
{
using Set = juce::AudioChannelSet;

struct NullCase
{
    // The name becomes part of the test's name, for which GoogleTest accepts only letters, digits
    // and underscores.
    const char* name;
    Set layout;
    double sampleRate;
    int blockSize;
    double seconds, inputDb;
    ReferenceChain::Settings settings;
};

// clang-format off
const NullCase nullCases[] {
    //                                                                  in   gain comp grip enrg fore ceil trim
    { "Default",      Set::stereo(),              48000,  512,  5.0,    0, {   6,  50,  50,  50,  50,  -1,   0 } },
    { "SingleSample", Set::stereo(),              44100,  1,    0.6,    0, {  12, 100, 100, 100, 100,  -6,   6 } },
    { "AllLowest",    Set::mono(),                44100,  7,    2.0,    0, { -12,   0,   0,   0,   0, -24,  -6 } },
    { "AllHighest",   Set::createLCR(),           96000,  4096, 1.0,    0, {  12, 100, 100, 100, 100,   0,   6 } },
    { "Crushed",      Set::quadraphonic(),        88200,  333,  1.0,    0, {  12,   0, 100, 100,   0, -24,   0 } },
    { "ClippedLfe",   Set::create5point1(),       48000,  64,   1.0,    0, {  12, 100,   0,   0, 100,  -1,   0 } },
    { "Immersive",    Set::create7point1point4(), 48000,  1000, 0.6,    0, {   6,  50,  50,  50,  50,  -1,   0 } },
    { "Sixteen",      Set::create9point1point6(), 192000, 127,  0.15,   0, {   3,  20,  80,  70,  30,  -3,   1 } },
    { "BarelyTouched", Set::stereo(),             48000,  48,   2.0,    0, {  -3,  50,   0,  50,   0,   0,   0 } },
    { "NearSilence",  Set::stereo(),              32000,  30,   1.0,  -38, {   0,  50,  50,  50, 100, -24,   0 } },
    { "Absurd",       Set::create5point1(),       48000,  512,  0.3,  110, {   0,  50,  50,  50,  50,  -1,   0 } },
    { "Muted",        Set::create5point1(),       48000,  512,  0.3,  110, {  12,  50, 100,  50,  50, -24,   0 } }
};
// clang-format on

void apply (const ReferenceChain::Settings& wanted, ProcessorRig& rig, ReferenceChain& reference)
{
    // Read back, so that both get the values as the parameters' steps have rounded them.
    const auto set = [&] (const char* id, float value)
    {
        rig.set (id, value);
        return rig.processor.parameters.getRawParameterValue (id)->load();
    };

    using namespace ParameterIds;
    // The calls move the product's parameters and return what it really holds. Their order must
    // match the fields of Settings, as nothing but position ties them together.
    reference.settings = { set (gain, wanted.gainDb),         set (composure, wanted.composure),
                           set (grip, wanted.grip),           set (energy, wanted.energy),
                           set (foresight, wanted.foresight), set (ceiling, wanted.ceilingDb),
                           set (trim, wanted.trimDb) };
}

// The first buffer is a copy because the difference is formed in it.
void expectSameAudio (juce::AudioBuffer<double> actual, const juce::AudioBuffer<double>& expected)
{
    const auto length = actual.getNumSamples();

    for (int channel = 0; channel < actual.getNumChannels(); ++channel)
    {
        // Adding the expected audio with a gain of -1 leaves only the error.
        actual.addFrom (channel, 0, expected, channel, 0, length, -1.0);
        // The average error must stay below a millionth of full scale (-120 dB), while a single
        // sample may be off by up to a ten-thousandth (-80 dB).
        EXPECT_LT (dbOf (actual.getRMSLevel (channel, 0, length)), -120.0) << "rms of channel " << channel;
        EXPECT_LT (dbOf (actual.getMagnitude (channel, 0, length)), -80.0) << "peak of channel " << channel;
    }
}

// The reference keeps levels and its input peak as plain factors, which are turned into dB here.
// The three held peaks are compared as factors, and the cuts are in dB on both sides.
void expectSameReadings (const PluginProcessor& product, const ReferenceChain::Readings& expected)
{
    EXPECT_NEAR (product.inputLevelDb[0], dbOf (expected.inputLevel[0]), 1.0e-4);
    EXPECT_NEAR (product.inputLevelDb[1], dbOf (expected.inputLevel[1]), 1.0e-4);
    EXPECT_NEAR (product.meter.inputPeakDb[0], dbOf (expected.inputPeak), 1.0e-4);
    EXPECT_NEAR (product.meter.truePeakRawHeld, expected.truePeak, 1.0e-5);
    EXPECT_NEAR (product.meter.samplePeakHeld, expected.samplePeak, 1.0e-5);
    EXPECT_NEAR (product.meter.trimPeakHeld, expected.trimPeak, 1.0e-5);
    EXPECT_NEAR (product.meter.correlation, expected.correlation, 1.0e-5);
    EXPECT_NEAR (product.stabiliserCutDb, expected.stabiliserCutDb, 1.0e-4);
    EXPECT_NEAR (product.meter.grTotalMaxDb, expected.largestTotalCutDb, 1.0e-4);
}

// The flag selects the wide kernels.
struct Null : testing::TestWithParam<std::tuple<NullCase, bool>>
{
};
} // namespace

TEST_P (Null, TheProductSoundsAndReadsAsTheReference)
{
    const auto& [test, wide] = GetParam();

    // Without this the wide kernels would run instructions that the processor doesn't have.
    if (wide && ! canRunWideKernels())
        GTEST_SKIP() << "this processor has no AVX2";

    // The kernels are chosen before the rig is built, and the choice lasts until the rig is gone,
    // since locals are destroyed in reverse order.
    const ScopedVectorKernels kernels (wide ? wideKernels : baselineKernels);
    ProcessorRig rig;
    rig.prepare (test.layout, test.sampleRate, test.blockSize);
    ReferenceChain reference (test.layout, test.sampleRate, test.blockSize);

    // The second pass finds every control moved while the stages are in full swing.
    for (const auto& [settings, seconds] :
         { std::pair { test.settings, test.seconds }, { { 2, 30, 70, 10, 90, -4, -1 }, 0.1 } })
    {
        // Neither side is prepared again between the passes, so envelopes, filters and held
        // readings carry over into the second one.
        auto actual = makeProgramme (test.layout.size(), test.sampleRate, seconds);
        actual.applyGain (levelOf (test.inputDb));
        auto expected = actual;

        // Both sides must have the new settings before either sees the audio.
        apply (settings, rig, reference);
        rig.process (actual);
        reference.process (expected);

        expectSameAudio (actual, expected);
        expectSameReadings (rig.processor, reference.readings);
    }
}

// 12 cases with two kernel sets each make 24 tests, with names such as CrushedBaseline and
// CrushedWide.
INSTANTIATE_TEST_SUITE_P (Chain, Null, testing::Combine (testing::ValuesIn (nullCases), testing::Bool()),
                          [] (const auto& each) {
                              return std::string (get<0> (each.param).name)
                                     + (get<1> (each.param) ? "Wide" : "Baseline");
                          });
