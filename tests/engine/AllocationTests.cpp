/*
 * Checks that processing audio and automating parameters take no memory from the heap. A counter
 * goes up with each allocation, through a hook under the address sanitizer and through replaced C
 * functions in a plain build. The test first proves that the counter works and then reads it
 * around each call that belongs to the audio thread, over many rounds with changing conditions.
 */
#include "host/Programme.h"
#include "support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace
{
// Being per thread, it leaves out whatever other threads allocate meanwhile.
thread_local int numAllocations = 0;
}

#ifdef __SANITIZE_ADDRESS__
// The sanitizer has its own malloc, so the count comes from the hook it calls for each allocation.
extern "C" __attribute__ ((visibility ("default"))) void __sanitizer_malloc_hook (const volatile void*, size_t)
{
    ++numAllocations;
}
#elif ! defined(__SANITIZE_THREAD__)
// Below operator new, since JUCE's containers call these directly.
extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);

    void* malloc (size_t size) noexcept
    {
        // Forwards to glibc's own function, as calling malloc here would recurse without end. The
        // memory is still glibc's, so free needs no replacement.
        return ++numAllocations, __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        return ++numAllocations, __libc_calloc (count, size);
    }

    void* realloc (void* memory, size_t size) noexcept
    {
        return ++numAllocations, __libc_realloc (memory, size);
    }
}
#endif

TEST (AudioThread, AllocatesNothing)
{
    constexpr auto numChannels = 8;

    ProcessorRig rig (juce::AudioChannelSet::create7point1());
    auto& processor = rig.processor;
    auto doubles = makeProgramme (numChannels, 48000.0, 0.25);
    juce::AudioBuffer<float> floats;
    floats.makeCopyOf (doubles);
    juce::MidiBuffer midi;

    const auto allocationsIn = [] (auto&& work)
    {
        numAllocations = 0;
        work();
        return numAllocations;
    };

    ASSERT_GT (allocationsIn ([] { return makeTone (1, 0.0, 1.0); }), 0) << "the counter must see JUCE's allocations";
    ASSERT_GT (allocationsIn ([] { return PresetLibrary(); }), 0) << "the counter must see operator new";

    // Long enough for the loudness range, and then through every path that a block can take.
    for (int round = 0; round < 24; ++round)
    {
        // Under VST3, automation arrives on the audio thread too.
        const auto automate = [&]
        {
            // Match is on in the even rounds, and only round 14 is bypassed.
            rig.set (ParameterIds::match, round % 2 == 0 ? 1.0f : 0.0f);
            rig.set (ParameterIds::bypass, round == 14 ? 1.0f : 0.0f);
        };

        // Round 16 runs with the transport stopped, and rounds 19 to 23 with the 5.1 reference on.
        // These setters stay outside the counted calls.
        rig.playing = round != 16;
        processor.setMeterReference51 (round > 18);
        processor.setSkyReferenceTime (2.0f);

        if (round == 22)
            processor.meter.requestResetAllReadings();

        EXPECT_EQ (allocationsIn (automate), 0) << round;
        // Two quarter seconds a round over 24 rounds make 12 seconds of audio. The buffers are
        // processed in place, so a round's output is the next round's input.
        EXPECT_EQ (allocationsIn ([&] { rig.process (doubles); }), 0) << round;
        EXPECT_EQ (allocationsIn ([&] { processor.processBlock (floats, midi); }), 0) << round;
    }
}
