/*
 * Checks how a new processor finds, creates or leaves alone the default preset file, and what a
 * preset write does when the disk fails. The tests share one preset path under the platform's
 * shared documents folder, so each needs that folder free of what an earlier one wrote. Results
 * are judged both by the processor's state and by the files left in the preset root.
 */
#include "engine/ProductFiles.h"
#include "platform/Platform.h"
#include "support/FullDisk.h"
#include "support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace
{
juce::File presetFile (const char* name = "Default.Q38Preset")
{
    return Platform::getSharedDocumentsFolder().getChildFile ("Vexmoor Modular/Q38 Lumaro/Presets").getChildFile (name);
}

int countFilesInRoot()
{
    return getPresetRootFolder().getNumberOfChildFiles (juce::File::findFiles);
}

juce::String currentPresetOf (const PluginProcessor& processor)
{
    return processor.getExtraStateValue (ExtraKeys::presetName);
}
} // namespace

TEST (DefaultPreset, IsCreatedOnceAndStartsEveryLaterInstance)
{
    ProcessorRig first;
    EXPECT_EQ (currentPresetOf (first.processor), "Default");
    ASSERT_TRUE (presetFile().existsAsFile());

    first.set (ParameterIds::grip, 80.0f);
    presetFile().deleteFile();
    // Written under a lower-case name: the count of 1 below shows that the next instance loads
    // this file, with its grip of 80, and doesn't add a second one beside it.
    ASSERT_TRUE (writePresetFile (presetFile ("default.q38preset"), first.saveState()));

    EXPECT_FLOAT_EQ (PluginProcessor().grip, 80.0f);
    EXPECT_EQ (countFilesInRoot(), 1);
}

TEST (DefaultPreset, IsNotTouchedUnderAax)
{
    const ProcessorRig rig (juce::AudioChannelSet::stereo(), juce::AudioProcessor::wrapperType_AAX);

    EXPECT_EQ (rig.processor.wrapperName, "AAX");
    EXPECT_FALSE (rig.processor.hasExtraState());
    EXPECT_FALSE (getProductFolder().exists());
}

TEST (DefaultPreset, ADamagedOneIsLeftAsItIs)
{
    presetFile().create();

    // The file exists but has zero bytes, so nothing can be loaded; the size check proves it
    // wasn't replaced by a fresh default.
    EXPECT_FALSE (PluginProcessor().hasExtraState());
    EXPECT_EQ (presetFile().getSize(), 0);
}

TEST (DefaultPreset, WhenItCannotBeWrittenTheInstanceStillStartsAndNothingIsLeftBehind)
{
    {
        const FullDisk fullDisk;
        EXPECT_EQ (currentPresetOf (PluginProcessor()), "Default");
    }

    // A folder of the same name stands in the way of the file. Only files are counted, so 0 means
    // that no temporary file stays behind either.
    presetFile().createDirectory();
    EXPECT_EQ (currentPresetOf (PluginProcessor()), "Default");
    EXPECT_TRUE (presetFile().isDirectory());
    EXPECT_EQ (countFilesInRoot(), 0);
}

TEST (PresetFile, AFailedWriteSaysSoAndKeepsTheOldFile)
{
    presetFile().create();
    ASSERT_TRUE (writePresetFile (presetFile(), { "old", 3 }));

    // One that is still in the stream's buffer when it is closed, and one that isn't.
    for (const auto size : { 100u, 100000u })
    {
        const FullDisk fullDisk;
        EXPECT_FALSE (writePresetFile (presetFile(), juce::MemoryBlock (size, true)));
    }

    // Empty data is refused even with room on the disk, as it would wipe the old preset.
    EXPECT_FALSE (writePresetFile (presetFile(), {}));
    EXPECT_EQ (presetFile().loadFileAsString(), "old");
    EXPECT_EQ (countFilesInRoot(), 1);
}
