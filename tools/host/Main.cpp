// A small stand-in for a workstation: it loads the built bundle and runs audio through it.

#include "host/DisplayErrors.h"
#include "host/Failure.h"
#include "host/Measurement.h"
#include "host/PluginWindow.h"
#include "host/Programme.h"

namespace
{
constexpr auto usage = "usage: scripts/run [in.wav [out.wav]] [Name=value ...], "
                       "or scripts/run --window [in.wav] [Name=value ...]";

struct Request
{
    bool showWindow = false;
    juce::Array<juce::File> files;
    juce::StringArray settings;
};

// Arguments are told apart by their form, so files and settings can be mixed freely; only the
// order of the files counts, input first and output second. The .wav test keeps a name such as
// take=2.wav a file, whereas Gain=3 becomes a setting.
Request parseArguments (const juce::StringArray& arguments)
{
    Request request;

    for (const auto& argument : arguments)
    {
        if (argument == "--window")
            request.showWindow = true;
        else if (argument.startsWithChar ('-'))
            fail (usage);
        else if (argument.containsChar ('=') && ! argument.endsWithIgnoreCase (".wav"))
            request.settings.add (argument);
        else
            request.files.add (juce::File::getCurrentWorkingDirectory().getChildFile (argument));
    }

    // Window mode writes no result, so a second file would have no use there.
    if (request.files.size() > (request.showWindow ? 1 : 2))
        fail (usage);

    return request;
}

Recording generateRecording()
{
    constexpr auto sampleRate = 48000.0, seconds = 16.0;
    // Sixteen seconds at 120 bpm is eight bars, enough for two rounds of verse and chorus.
    return { makeProgramme (2, sampleRate, seconds), juce::AudioChannelSet::stereo(), sampleRate };
}

void printMeasurement (const char* label, const Recording& recording)
{
    const auto [lufs, rangeLu, truePeak] = measure (recording.audio, recording.layout, recording.sampleRate);
    std::printf ("%-8s %6.1f LUFS   range %4.1f LU   true peak %+6.2f dBTP\n", label, lufs, rangeLu, truePeak);
}

void showWindow (HostedPlugin& plugin, const Recording& recording)
{
    if (juce::Desktop::getInstance().isHeadless())
        fail ("there is no display to open the window on");

    ignoreDisplayErrors();

    // The constructor already shows the window and starts its thread. The dispatch loop then
    // blocks until the close button stops it, and leaving this scope joins the thread while the
    // plug-in and recording it refers to still exist.
    const PluginWindow window (plugin, recording);
    juce::MessageManager::getInstance()->runDispatchLoop();
}

void carryOut (const Request& request)
{
    // The recording comes first because its layout and sample rate configure the plug-in.
    auto recording = request.files.isEmpty() ? generateRecording() : readAudioFile (request.files[0]);
    HostedPlugin plugin (recording.layout, recording.sampleRate);

    // Splitting at the first equals sign leaves later ones in the value: A=b=c sets A to b=c.
    for (const auto& setting : request.settings)
        plugin.setParameter (setting.upToFirstOccurrenceOf ("=", false, false),
                             setting.fromFirstOccurrenceOf ("=", false, false));

    std::printf ("Bundle:  %s\n", HostedPlugin::getBundle().getFullPathName().toRawUTF8());

    if (request.showWindow)
        return showWindow (plugin, recording);

    // This has to precede the render, as the same recording is measured again and written out
    // afterwards.
    printMeasurement ("Before:", recording);
    plugin.render (recording.audio);
    printMeasurement ("After:", recording);

    if (request.files.size() > 1)
        writeWavFile (recording, request.files[1]);
}
} // namespace

int main (int argc, char** argv)
{
    // Declared outside the try block so that JUCE outlasts every window and plug-in created in
    // carryOut.
    const juce::ScopedJuceInitialiser_GUI juce;
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    try
    {
        carryOut (parseArguments (arguments));
        return 0;
    }
    catch (const std::exception& error)
    {
        std::fprintf (stderr, "error: %s\n", error.what());
        return 1;
    }
}
