/*
 * Pins down which channel layouts the processor takes, what it calls them, and how each folds into
 * six reference channels. The first two tests ask the processor itself; the last calls the fold
 * directly with a role map built from the layout, so it also covers sets that no test offers to
 * the processor. Expected gains are exact, so a change to the role of a speaker shows up as a
 * changed sum.
 */
#include "support/Blocks.h"
#include "support/ProcessorRig.h"

#include <gmock/gmock.h>

using Set = juce::AudioChannelSet;

TEST (Layouts, AcceptedOnesHaveTheirNamesAndTraits)
{
    // Fifteen discrete channels and an LFE. It is given the name of 9.1.6, which has sixteen
    // channels too, but it can't switch the meter to the 5.1 reference.
    auto anySixteen = Set::discreteChannels (15);
    anySixteen.addChannel (Set::LFE);

    const std::tuple<Set, const char*, bool, bool> accepted[] { { Set::mono(), "MONO", false, false },
                                                                { Set::stereo(), "STEREO", false, false },
                                                                { Set::createLCR(), "LCR", false, false },
                                                                { Set::quadraphonic(), "QUAD", false, false },
                                                                { Set::create5point1(), "5.1", true, false },
                                                                { Set::create7point1(), "7.1", true, true },
                                                                { Set::create5point1point2(), "5.1.2", true, true },
                                                                { Set::create5point1point4(), "5.1.4", true, true },
                                                                { Set::create7point1point2(), "7.1.2", true, true },
                                                                { Set::create7point1point4(), "7.1.4", true, true },
                                                                { Set::create9point1point6(), "9.1.6", true, true },
                                                                { anySixteen, "9.1.6", true, false } };

    for (const auto& [layout, name, hasLfe, isBeyond51] : accepted)
    {
        ProcessorRig rig (layout);
        EXPECT_EQ (rig.processor.getChannelLayoutName(), name);
        EXPECT_EQ (rig.processor.hasLfeChannel(), hasLfe) << name;
        // The return value tells whether the switch was accepted, which happens just for layouts
        // with more speakers than 5.1.
        EXPECT_EQ (rig.processor.setMeterReference51 (true), isBeyond51) << name;
        // A missing key would read as -1 and so as true; a refused switch therefore has to leave a
        // stored false.
        EXPECT_EQ ((bool) rig.processor.getExtraStateValue (ExtraKeys::meterReference51), isBeyond51) << name;
        // Switching off is accepted for each layout, even where switching on was not.
        EXPECT_TRUE (rig.processor.setMeterReference51 (false)) << name;
    }
}

TEST (Layouts, OthersAreRefused)
{
    // The channel count alone doesn't decide: the SDDS set has eight channels like 7.1, and
    // third-order ambisonics has sixteen like the discrete set accepted above. Input and output
    // must also agree, and neither may be disabled.
    const std::pair<Set, Set> refused[] { { Set::mono(), Set::stereo() },
                                          { Set::stereo(), Set::disabled() },
                                          { Set::disabled(), Set::disabled() },
                                          { Set::create5point0(), Set::create5point0() },
                                          { Set::create7point1SDDS(), Set::create7point1SDDS() },
                                          { Set::ambisonic (3), Set::ambisonic (3) } };
    const PluginProcessor processor;

    for (const auto& [input, output] : refused)
        EXPECT_FALSE (processor.isBusesLayoutSupported ({ { input }, { output } })) << input.getDescription();
}

TEST (Layouts, FoldIntoTheReference)
{
    // Source channel n carries n + 1.
    const auto g = std::sqrt (0.5);
    // The sums follow JUCE's channel order, in which the top channels of 7.1.4 come before the
    // rear ones. Its left is 1 + 0.7071 * 7 = 5.95, as top front goes to the front 3 dB down. Its
    // left surround is 5 + 11 + 0.7071 * 9 = 22.36: side and rear in full, top rear 3 dB down. Top
    // side channels are halved between front and surround, so channel 7 of 5.1.2 adds 3.5 to each.
    // Wide channels go to the front 3 dB down.
    const std::pair<Set, std::array<double, 6>> folds[] {
        { Set::mono(), { 0, 0, 1, 0, 0, 0 } },
        { Set::stereo(), { 1, 2, 0, 0, 0, 0 } },
        { Set::create5point1(), { 1, 2, 3, 4, 5, 6 } },
        { Set::create7point1(), { 1, 2, 3, 4, 5 + 7, 6 + 8 } },
        { Set::create5point1point2(), { 1 + 3.5, 2 + 4, 3, 4, 5 + 3.5, 6 + 4 } },
        { Set::create7point1point4(), { 1 + g * 7, 2 + g * 8, 3, 4, 5 + 11 + g * 9, 6 + 12 + g * 10 } },
        { Set::channelSetWithChannels ({ Set::leftSurround, Set::leftSurroundSide, Set::wideLeft, Set::wideRight }),
          { g * 3, g * 4, 0, 0, 1 + 2, 0 } },
        { Set::create9point1point6(),
          { 1 + g * (7 + 13) + 7.5, 2 + g * (8 + 14) + 8, 3, 4, 5 + 11 + g * 9 + 7.5, 6 + 12 + g * 10 + 8 } },
        { Set::create9point1point6ITU(),
          { 1 + 7 + g * 11 + 7.5, 2 + 8 + g * 12 + 8, 3, 4, 5 + 9 + g * 13 + 7.5, 6 + 10 + g * 14 + 8 } }
    };

    for (const auto& [layout, expected] : folds)
    {
        // The target starts at 99, so the fold must overwrite all six channels, including those
        // that get nothing: mono has to leave five zeros.
        auto source = makeConstant (layout.size(), 1, 0.0), fold = makeConstant (6, 1, 99.0);

        for (int channel = 0; channel < layout.size(); ++channel)
            source.setSample (channel, 0, channel + 1);

        foldToReference51 (blockOf (source), blockOf (fold), buildChannelRoleMap (layout));

        for (size_t channel = 0; channel < expected.size(); ++channel)
            EXPECT_DOUBLE_EQ (fold.getSample ((int) channel, 0), expected[channel])
                << layout.getDescription() << ", channel " << channel;
    }
}
