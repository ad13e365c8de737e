/*
 * Works out where presets and settings live and writes files so that a failure can't damage an
 * existing one. New content goes to a draft beside the target, is checked for its size and only
 * then takes the target's place.
 */
#include "engine/ProductFiles.h"

#include "engine/Identifiers.h"
#include "platform/Platform.h"

namespace
{
juce::File productFolderIn (const juce::File& base)
{
    return base.getChildFile (manufacturerName).getChildFile (productName);
}

bool writeWhole (const juce::File& file, const juce::MemoryBlock& block)
{
    // JUCE opens an existing file at its end, so this needs a file that doesn't exist yet. The
    // random name of the draft sees to that.
    juce::FileOutputStream stream (file);

    if (! stream.openedOk() || ! stream.write (block.getData(), block.getSize()))
        return false;

    // A short write leaves the stream's status clean, so the size is what tells.
    stream.flush();
    return stream.getStatus().wasOk() && file.getSize() == (juce::int64) block.getSize();
}
} // namespace

juce::File getProductFolder()
{
    return productFolderIn (Platform::getSharedDocumentsFolder());
}

juce::File getPresetRootFolder()
{
    return getProductFolder().getChildFile ("Presets");
}

bool hasDefaultPresetName (const juce::File& file)
{
    return file.getFileNameWithoutExtension().equalsIgnoreCase (defaultPresetName);
}

juce::File getSettingsFile (const juce::String& suffix)
{
    return productFolderIn (Platform::getApplicationDataFolder()).getChildFile (productName + suffix + ".settings");
}

bool replaceContent (const juce::File& target, const juce::MemoryBlock& block)
{
    if (target.isDirectory())
        return false;

    // Hidden and of another extension, so that no browser ever lists it.
    const juce::TemporaryFile draft (target, target.getSiblingFile ("." + juce::Uuid().toString() + ".tmp"));

    // A failed write stops before the swap. The draft deletes its file when it goes out of scope,
    // so nothing is left behind.
    return writeWhole (draft.getFile(), block) && Platform::replaceFile (draft.getFile(), target);
}

bool writePresetFile (const juce::File& target, const juce::MemoryBlock& block)
{
    return ! block.isEmpty() && replaceContent (target, block);
}
