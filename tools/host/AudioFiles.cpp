/*
 * Reads audio files into recordings of doubles and writes recordings out as WAV. Both directions
 * pass through a float buffer, and problems end in fail, which throws. A file is encoded in memory
 * first and then written as a draft, so the target is only touched once the whole content exists.
 */
#include "host/AudioFiles.h"

#include "host/Failure.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace
{
juce::AudioChannelSet findLayoutFor (int numChannels)
{
    using Set = juce::AudioChannelSet;

    // Counts of 10, 12 and 16 are taken as these layouts before the canonical sets are asked.
    for (const auto& immersive : { Set::create7point1point2(), Set::create7point1point4(), Set::create9point1point6() })
        if (immersive.size() == numChannels)
            return immersive;

    return Set::canonicalChannelSet (numChannels);
}

juce::MemoryBlock encodeAsWav (const Recording& recording)
{
    constexpr auto bitsPerSample = 32;

    juce::AudioBuffer<float> floats;
    floats.makeCopyOf (recording.audio);

    juce::MemoryBlock bytes;
    std::unique_ptr<juce::AudioFormatWriter> writer (
        juce::WavAudioFormat().createWriterFor (new juce::MemoryOutputStream (bytes, false), recording.sampleRate,
                                                (unsigned) floats.getNumChannels(), bitsPerSample, {}, 0));

    if (writer == nullptr || ! writer->writeFromAudioSampleBuffer (floats, 0, floats.getNumSamples()))
        fail ("can't encode the audio as WAV");

    // Deleting the writer finishes the stream, so bytes is complete only after this.
    writer.reset();
    return bytes;
}
} // namespace

Recording readAudioFile (const juce::File& file)
{
    // Keeps the length within an int for the casts below.
    constexpr auto mostSamples = 1 << 30;

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    if (reader == nullptr || reader->lengthInSamples <= 0 || reader->lengthInSamples > mostSamples)
        fail ("can't read audio from " + file.getFullPathName());

    juce::AudioBuffer<float> floats ((int) reader->numChannels, (int) reader->lengthInSamples);

    if (! reader->read (&floats, 0, floats.getNumSamples(), 0, true, true))
        fail ("can't read all of " + file.getFullPathName());

    Recording recording { {}, findLayoutFor (floats.getNumChannels()), reader->sampleRate };
    recording.audio.makeCopyOf (floats);
    return recording;
}

void writeWavFile (const Recording& recording, const juce::File& file)
{
    const auto bytes = encodeAsWav (recording);
    const juce::TemporaryFile draft (file);

    // The size check catches a write that fell short before the draft replaces the target.
    if (file.isDirectory() || ! draft.getFile().appendData (bytes.getData(), bytes.getSize())
        || draft.getFile().getSize() != (juce::int64) bytes.getSize() || ! draft.overwriteTargetFileWithTemporary())
        fail ("can't write " + file.getFullPathName());
}
