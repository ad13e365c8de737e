/*
 * Times opening the preset browser and pressing its Next button over a large preset folder.
 * Library fills a folder in its own temporary home with copies of one saved state, then opens the
 * browser once; the benchmark calls the chosen action through a member pointer. Counters set the
 * result against a bare listing and against a library of twice the size.
 */
#include "engine/ProductFiles.h"
#include "presets/KPresetManager.h"
#include "support/Gestures.h"
#include "support/ProcessorRig.h"
#include "support/TemporaryHome.h"

#include <benchmark/benchmark.h>

namespace
{
// Wall-clock time, so that waiting for the file system counts too.
double secondsTakenBy (const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

/** A home of its own whose preset root holds 2,000 presets and 500 folders, times the scale. */
class Library
{
public:
    explicit Library (int scale)
    {
        const auto state = rig.saveState();
        // The fixed seed gives the same file names in every run.
        juce::Random random (1);

        for (int i = 0; i < 2000 * scale; ++i)
            root.getChildFile ("Master " + juce::String::toHexString (random.nextInt64()) + presetExtension)
                .appendData (state.getData(), state.getSize());

        for (int i = 0; i < 500 * scale; ++i)
            root.getChildFile ("Album " + juce::String (i)).createDirectory();

        // Leaves a browser in place, which pressNext() relies on.
        open();
    }

    double list()
    {
        return secondsTakenBy (
            [&] { benchmark::DoNotOptimize (root.findChildFiles (juce::File::findFilesAndDirectories, true)); });
    }

    /** From nothing, as when the window has just been opened, up to the first picture. */
    double open()
    {
        // Two libraries exist side by side, so an action first turns to its own home.
        const Platform::Sandbox inThisHome (home.root);
        // The old browser goes before the clock starts, so that its teardown isn't timed.
        browser.reset();

        return secondsTakenBy (
            [&]
            {
                browser.emplace (rig.processor);
                browser->applyTheme (theme);
                browser->setSize (468, 323);
                clickAndPaint (browser->presetNameButton);
            });
    }

    double pressNext()
    {
        const Platform::Sandbox inThisHome (home.root);
        return secondsTakenBy ([&] { clickAndPaint (Gestures::findButton (*browser, "Next")); });
    }

private:
    void clickAndPaint (juce::Button& button)
    {
        // JUCE only posts a message here; the click takes effect while the messages are handled in
        // settle().
        button.triggerClick();
        Gestures::settle();
        benchmark::DoNotOptimize (browser->createComponentSnapshot (browser->getLocalBounds()));
    }

    // The order matters: the home must exist before the preset root is looked up, and the browser,
    // declared last, is destroyed before the processor and theme it was given.
    const TemporaryHome home;
    const juce::File root = getPresetRootFolder();
    ProcessorRig rig;
    PhosphorTheme theme;
    std::optional<KPresetManager> browser;
};

/** The action, a bare recursive listing and the action on twice the library take turns. */
void LargeLibrary (benchmark::State& state, double (Library::*action)())
{
    Library library (1), doubled (2);
    auto seconds = 0.0, listingSeconds = 0.0, doubledSeconds = 0.0;

    for (auto _ : state)
    {
        const auto taken = (library.*action)();
        state.SetIterationTime (taken);
        seconds += taken;
        listingSeconds += library.list();
        doubledSeconds += (doubled.*action)();
    }

    state.counters["costOfListing"] = seconds / listingSeconds;
    // 2 means that the time grows in step with the library, 1 that its size makes no difference.
    state.counters["twiceTheLibrary"] = doubledSeconds / seconds;
}

void twentyTimes (benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Iterations (20)->Unit (benchmark::kMillisecond);
}

BENCHMARK_CAPTURE (LargeLibrary, open, &Library::open)->Apply (twentyTimes);
BENCHMARK_CAPTURE (LargeLibrary, next, &Library::pressNext)->Apply (twentyTimes);
} // namespace
