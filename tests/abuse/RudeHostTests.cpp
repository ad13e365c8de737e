/*
 * Runs a processor from three threads at once: one plays audio, one saves and restores states, and
 * the test's own thread works the window. The fixture holds what they share, the rig and two
 * atomic counters. Each round takes another channel layout, makes its gestures and then handles
 * messages until both workers have passed their least counts. Leaving the round stops and joins
 * the workers before the next one prepares the processor again.
 */
#include "editor/EditorRig.h"
#include "engine/ProductFiles.h"
#include "host/Programme.h"
#include "presets/KPresetManager.h"
#include "support/Blocks.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using Set = juce::AudioChannelSet;

// The collection must not be empty. The result refers into it, so a pick from a temporary array is
// valid only to the end of the calling expression.
template <typename Collection>
const auto& pickFrom (const Collection& collection, juce::Random& random)
{
    return collection[(size_t) random.nextInt ((int) std::size (collection))];
}

/** Everything that a host and a user may do at the same time, each on its own thread. */
struct RudeHost : testing::Test
{
    void SetUp() override
    {
        // Gives the Previous and Next buttons three presets to load, which differ in grip.
        for (const auto grip : { 10, 50, 90 })
        {
            rig.set (ParameterIds::grip, (float) grip);
            ASSERT_TRUE (writePresetFile (getPresetRootFolder().getChildFile (juce::String (grip) + presetExtension),
                                          rig.saveState()));
        }
    }

    // Takes its own generator by value, since a juce::Random must not be shared between threads.
    void playAudio (std::stop_token stop, juce::Random random, const Set& layout)
    {
        rig.processor.releaseResources();
        rig.prepare (layout, pickFrom (std::array { 22050.0, 44100.0, 96000.0 }, random), 16 + random.nextInt (500));
        const auto programme = makeProgramme (layout.size(), rig.sampleRate, 0.1);

        while (! stop.stop_requested())
        {
            auto block = programme;
            // Lengths run from 0 to one less than twice the prepared size, so with 100 prepared a
            // block may ask for 0 to 199 samples. The last argument keeps the programme's samples.
            block.setSize (layout.size(), random.nextInt (2 * rig.blockSize), true);

            if (random.nextInt (8) == 0)
                pickFrom (std::span (rig.processor.getParameters()), random)
                    ->setValueNotifyingHost (random.nextFloat());

            // Mostly playing, or there would never be the loudness that Match needs.
            rig.playing = random.nextInt (300) != 0;
            rig.tempoBpm = 300.0 * random.nextDouble();

            if (random.nextBool())
                processAs<float> (block);
            else
                processAs<double> (block);
        }
    }

    template <typename Sample>
    void processAs (const juce::AudioBuffer<double>& source)
    {
        juce::AudioBuffer<Sample> block;
        juce::MidiBuffer midi;
        block.makeCopyOf (source);

        rig.processor.processBlock (block, midi);
        EXPECT_TRUE (isFinite (block));
        ++numBlocks;
    }

    void saveAndRestore (std::stop_token stop, juce::Random random)
    {
        std::vector projects { rig.saveState() };

        while (! stop.stop_requested())
        {
            projects.push_back (rig.saveState());

            const auto& project = pickFrom (projects, random);
            EXPECT_TRUE (rig.processor.restoreState (project.getData(), project.getSize())) << "a torn state was saved";
            ++numRestores;
            std::this_thread::sleep_for (std::chrono::microseconds (random.nextInt (3000)));
        }
    }

    void useWindow (juce::Random& random)
    {
        using namespace Gestures;
        // Looked up at each gesture, because reopening may replace the window.
        auto& panel = rig.find<LoudnessPanel>();

        switch (random.nextInt (7))
        {
            case 0: click ({ panel, { 100, random.nextInt (panel.getHeight()) } }); break;
            case 1:
                click ({ panel, panel.getReferenceSwitchBounds().getCentre().translated (-random.nextInt (2), 0) });
                break;
            case 2: click (*pickFrom (findAll<juce::Button> (rig.find<UtilityRow>()), random)); break;
            case 3: click (findButton (rig.find<KPresetManager>(), random.nextBool() ? "Previous" : "Next")); break;
            case 4: drag (*pickFrom (findAll<juce::Slider> (rig.find<ControlsRow>()), random), panel); break;
            case 5: rig.processor.setSkyReferenceTime (3.0f * random.nextFloat()); break;
            default:
                // One gesture in 21 on average, 1/7 times 1/3, so about three in a run of 60.
                if (random.nextInt (3) == 0)
                    rig.reopen();
        }

        rig.tick();
    }

    EditorRig rig;
    std::atomic<int> numBlocks { 0 }, numRestores { 0 };
};
} // namespace

TEST_F (RudeHost, CausesNoRaceNoDeadlockAndNoSampleThatIsNotFinite)
{
    constexpr auto gesturesPerRun = 60, leastBlocksPerRun = 500, leastRestoresPerRun = 50;

    juce::Random random (6);

    for (const auto& layout : { Set::stereo(), Set::create7point1point4(), Set::mono(), Set::create5point1point2() })
    {
        numBlocks = numRestores = 0;

        // bind_front places the fixture first, so that the stop token which jthread passes in
        // front of the other arguments lands in the right parameter.
        const std::jthread audio (std::bind_front (&RudeHost::playAudio, this), juce::Random (random.nextInt()),
                                  layout);
        const std::jthread state (std::bind_front (&RudeHost::saveAndRestore, this), juce::Random (random.nextInt()));

        for (int gesture = 0; gesture < gesturesPerRun; ++gesture)
            useWindow (random);

        // At the end of the round the destructors join both threads while this thread handles no
        // messages, so a worker must not wait for one then.
        EXPECT_TRUE (runMessageLoopUntil (
            [&] { return numBlocks > leastBlocksPerRun && numRestores > leastRestoresPerRun; }, 120000));
    }
}
