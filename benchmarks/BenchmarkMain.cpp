/*
 * Runs the registered benchmarks in a temporary home, with JUCE initialised after that home exists
 * and shut down before it goes.
 */
#include "support/TemporaryHome.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    const TemporaryHome home;
    const juce::ScopedJuceInitialiser_GUI juce;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
