#include "ThreadClock.h"
#include "editor/PluginEditor.h"
#include "host/Programme.h"
#include "support/Gestures.h"
#include "support/ProcessorRig.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr auto sampleRate = 48000.0;
constexpr auto programmeSeconds = 8;

/** The window at its default size over a driven limiter, painted into an image as a window's peer paints it. */
class PlayingWindow
{
public:
    explicit PlayingWindow (bool browserOpen)
    {
        if (browserOpen)
        {
            Gestures::find<KPresetManager> (editor).presetNameButton.triggerClick();
            Gestures::settle();
        }

        rig.set (ParameterIds::gain, 6.0f);

        // Until the strip's history is full.
        for (int second = 0; second < programmeSeconds; ++second)
            playOneSecond();
    }

    /** Returns the processor time that the meters' ticks and repaints took, without the audio's. */
    double playOneSecond()
    {
        auto seconds = 0.0;

        for (int step = 0; step < 1000 / stepMs; ++step)
        {
            playAudio();

            const auto start = getThreadSeconds();
            tickIfDue (meters.inputMeter);
            tickIfDue (meters.grStrip);
            tickIfDue (meters.loudnessPanel);
            seconds += getThreadSeconds() - start;
        }

        return seconds;
    }

private:
    static constexpr int stepMs = 10;

    void playAudio()
    {
        constexpr auto samplesPerMs = (int) sampleRate / 1000;
        const auto start = elapsedMs % (programmeSeconds * 1000) * samplesPerMs;

        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            block.copyFrom (channel, 0, programme, channel, start, block.getNumSamples());

        rig.process (block);
        elapsedMs += stepMs;
    }

    void tickIfDue (auto& meter)
    {
        if (elapsedMs % meter.getTimerInterval() >= stepMs)
            return;

        meter.timerCallback();

        // From the editor down, so that whatever lies under or over the meter is paid for too.
        juce::Graphics g (screen);
        g.reduceClipRegion (editor.getLocalArea (&meter, meter.getLocalBounds()));
        editor.paintEntireComponent (g, true);
    }

    ProcessorRig rig;
    PluginEditor editor { rig.processor };
    MeteringRegion& meters = Gestures::find<MeteringRegion> (editor);
    juce::Image screen { juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true, juce::SoftwareImageType() };

    const juce::AudioBuffer<double> programme = makeProgramme (2, sampleRate, programmeSeconds);
    juce::AudioBuffer<double> block { 2, (int) sampleRate* stepMs / 1000 };
    int elapsedMs = 0;
};

/** The time of an iteration is what a second of playback costs the message thread. */
void SecondOfMeterRepaints (benchmark::State& state, bool browserOpen)
{
    PlayingWindow window (browserOpen);

    for (auto _ : state)
        state.SetIterationTime (window.playOneSecond());
}

void overWholeProgrammes (benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Iterations (3 * programmeSeconds)->Unit (benchmark::kMillisecond);
}

BENCHMARK_CAPTURE (SecondOfMeterRepaints, browser_closed, false)->Apply (overWholeProgrammes);
BENCHMARK_CAPTURE (SecondOfMeterRepaints, browser_open, true)->Apply (overWholeProgrammes);
} // namespace
