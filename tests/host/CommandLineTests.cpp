/*
 * Runs the host program as a child process on WAV files in the temporary home, then judges it by
 * its exit code, its printed text and the file it leaves. The tests write their inputs first,
 * runHost collects the outcome, and expectFailure also looks at the output file, which must hold
 * "precious" beforehand.
 */
#include "host/AudioFiles.h"
#include "support/Blocks.h"
#include "support/FullDisk.h"
#include "support/ProcessorRig.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace
{
void writeTone (const char* name, int numChannels)
{
    writeWavFile ({ makeTone (numChannels, -30.0, 0.5), {}, 48000.0 }, inHome (name));
}

struct Outcome
{
    juce::uint32 exitCode;
    juce::String output;
};

Outcome runHost (const char* input, const char* output, const char* setting = "Gain=0")
{
    juce::ChildProcess host;
    host.start (juce::StringArray { juce::String::fromUTF8 (LUMARO_HOST), inHome (input).getFullPathName(),
                                    inHome (output).getFullPathName(), "Foresight=0", setting });

    // Reads until the child closes its output, and only then waits for its end. The other way
    // round, a child that fills the pipe would block while the test waits without limit.
    const auto printed = host.readAllProcessOutput();
    host.waitForProcessToFinish (-1);
    return { host.getExitCode(), printed };
}

void expectFailure (const Outcome& outcome, const juce::String& reason)
{
    EXPECT_EQ (outcome.exitCode, 1u) << reason;
    EXPECT_TRUE (outcome.output.contains ("error: " + reason)) << outcome.output;
    EXPECT_EQ (inHome ("out.wav").loadFileAsString(), "precious") << reason;
}
} // namespace

TEST (Host, RendersAFileAndReportsItsLoudness)
{
    writeTone ("in.wav", 2);
    const auto [exitCode, output] = runHost ("in.wav", "out.wav", "Gain=6");

    ASSERT_EQ (exitCode, 0u) << output;
    EXPECT_TRUE (output.matchesWildcard ("*Q38 Lumaro.vst3*Before:*-30.0 LUFS*After:*-24.1 LUFS*", false)) << output;

    const auto rendered = readAudioFile (inHome ("out.wav")).audio;
    EXPECT_EQ (rendered.getNumSamples(), 24000);
    // The tone's -30 dB plus 6 dB of gain is -24 dB, and a sine's RMS lies 3.01 dB below its peak,
    // which gives -27.01.
    EXPECT_NEAR (finalLevelDb (rendered), -27.01 + toneDroopDb, 0.02);
}

TEST (Host, ReportsWhatWentWrongAndDamagesNoFile)
{
    writeTone ("in.wav", 2);
    writeTone ("five.wav", 5);
    inHome ("out.wav").replaceWithText ("precious");

    expectFailure (runHost ("missing.wav", "out.wav"), "can't read");
    // The input exists this time but holds the text "precious", which isn't audio. It is also the
    // output, so it must survive being named twice.
    expectFailure (runHost ("out.wav", "out.wav"), "can't read");
    expectFailure (runHost ("five.wav", "out.wav"), "the plug-in refuses the layout");
    expectFailure (runHost ("in.wav", "out.wav", "Gai=1"), "unknown parameter");
    expectFailure (runHost ("in.wav", "out.wav", "Gain=loud"), "\"loud\" is no value");
    expectFailure (runHost ("in.wav", "nowhere/out.wav"), "can't write");

    // Comes last because it stays in force until the test ends, and the inputs had to be written
    // before it.
    const FullDisk fullDisk (10000);
    expectFailure (runHost ("in.wav", "out.wav"), "can't write");
}
