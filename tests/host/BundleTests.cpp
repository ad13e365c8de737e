/*
 * Drives the plug-in through HostedPlugin, with parameters set by name and text as a host would,
 * and checks what comes back. For the sound, the same programme also goes through a ProcessorRig
 * with equal settings, and the two results are compared sample by sample. The remaining tests look
 * at the description, the layouts, the saved state and a parameter that the plug-in itself sets
 * back.
 */
#include "host/HostedPlugin.h"
#include "host/Programme.h"
#include "support/Blocks.h"
#include "support/MessageLoop.h"
#include "support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace
{
using Set = juce::AudioChannelSet;

template <typename Sample>
void expectTheBundleToSoundAsTheEngine (const Set& layout, double tolerance)
{
    // Stated here rather than read from the plug-in, so a changed latency fails the check below
    // instead of quietly shifting the comparison.
    constexpr auto latency = 4;

    HostedPlugin plugin (layout, 48000.0,
                         std::is_same_v<Sample, double> ? juce::AudioProcessor::doublePrecision
                                                        : juce::AudioProcessor::singlePrecision);
    plugin.setParameter ("Gain", "9");
    plugin.setParameter ("Ceiling", "-3");
    ASSERT_EQ (plugin.getInstance().getLatencySamples(), latency);

    ProcessorRig engine (layout);
    engine.set (ParameterIds::gain, 9.0f);
    engine.set (ParameterIds::ceiling, -3.0f);

    auto expected = makeProgramme (layout.size(), 48000.0, 0.32);
    juce::AudioBuffer<Sample> audio;
    // Taken before the engine runs, since that overwrites expected in place.
    audio.makeCopyOf (expected);
    plugin.render (audio);
    engine.process (expected);

    // The hosted output lies four samples earlier than the engine's: at i = 4, hosted sample 0
    // meets engine sample 4. The last four hosted samples have no counterpart and go unchecked. A
    // failed ASSERT leaves just this function, so the other layouts and precisions still run.
    for (int channel = 0; channel < layout.size(); ++channel)
        for (int i = latency; i < expected.getNumSamples(); ++i)
            ASSERT_NEAR (audio.getSample (channel, i - latency), expected.getSample (channel, i), tolerance)
                << layout.getDescription() << ", channel " << channel << ", sample " << i;
}

void play (HostedPlugin& plugin, double seconds)
{
    auto tone = makeTone (2, -20.0, seconds);
    plugin.render (tone);
}
} // namespace

TEST (Bundle, ProcessesBothPrecisionsInStereoAndImmersiveLayouts)
{
    for (const auto& layout : { Set::stereo(), Set::create7point1point4() })
    {
        expectTheBundleToSoundAsTheEngine<double> (layout, 1.0e-12);
        expectTheBundleToSoundAsTheEngine<float> (layout, 1.0e-5);
    }
}

TEST (Bundle, ShowsItsIdentityParametersAndLayouts)
{
    HostedPlugin plugin (Set::stereo(), 48000.0);
    auto& instance = plugin.getInstance();
    const auto about = instance.getPluginDescription();

    EXPECT_EQ (about.name + ", " + about.manufacturerName + ", " + about.version + ", " + about.category,
               "Q38 Lumaro, Vexmoor Modular, 1.0.0, Fx|EQ|Filter");
    EXPECT_EQ (instance.getParameters().size(), 9);
    // Compares addresses, so the host's bypass has to be the very parameter that is found by name.
    EXPECT_EQ (instance.getBypassParameter(), &plugin.getParameter ("Bypass"));
    EXPECT_EQ (plugin.getParameter ("Ceiling").getCurrentValueAsText(), "-1.0 dB");

    // A layout counts as accepted if building the plug-in with it doesn't throw.
    for (const auto& layout : { Set::mono(), Set::createLCR(), Set::quadraphonic(), Set::create5point1(),
                                Set::create7point1(), Set::create5point1point2(), Set::create5point1point4(),
                                Set::create7point1point2(), Set::create9point1point6(), Set::create9point1point6ITU() })
        EXPECT_NO_THROW (HostedPlugin (layout, 48000.0)) << layout.getDescription();
}

TEST (Bundle, KeepsItsStateInAProject)
{
    HostedPlugin saved (Set::stereo(), 48000.0), reopened (Set::stereo(), 48000.0);
    saved.setParameter ("Grip", "12.5");
    play (saved, 0.01);

    juce::MemoryBlock project;
    saved.getInstance().getStateInformation (project);
    reopened.getInstance().setStateInformation (project.getData(), (int) project.getSize());
    EXPECT_EQ (reopened.getParameter ("Grip").getCurrentValueAsText(), "12.5");
}

TEST (Bundle, TheHostSeesARefusedMatchGoBackToOff)
{
    HostedPlugin plugin (Set::stereo(), 48000.0);
    const auto& match = plugin.getParameter ("Match");

    plugin.setParameter ("Match", "on");
    EXPECT_EQ (match.getValue(), 1.0f);
    play (plugin, 0.5);
    // The value goes back to 0 while messages are dispatched, not during render, hence the wait
    // with a condition.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return match.getValue() == 0.0f; }));

    plugin.setParameter ("Match", "on");
    play (plugin, 0.1);
    // Gives a refusal time to arrive. Checked at once, the value would still be 1 even if it were
    // about to fall back.
    runMessageLoopFor (200);
    EXPECT_EQ (match.getValue(), 1.0f) << "by now there is loudness to compare";
}
