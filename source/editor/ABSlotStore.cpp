/*
 * Moves whole processor states between the live plug-in and two slots. Edits stay in the processor
 * until a capture, so switching slots first stores the live state in the slot being left, then
 * loads the other.
 */
#include "editor/ABSlotStore.h"

#include "engine/PluginProcessor.h"
#include "engine/StateBlock.h"

ABSlotStore::ABSlotStore (PluginProcessor& processorToCompare) : processor (processorToCompare)
{
    captureToBothSlots();
}

void ABSlotStore::captureToBothSlots()
{
    captureToActiveSlot();
    copyToOtherSlot();
}

void ABSlotStore::captureToActiveSlot()
{
    (onA ? slotA : slotB) = takeSnapshot();
}

// Takes the live state, not the active slot's last capture, and leaves the active slot as it was.
void ABSlotStore::copyToOtherSlot()
{
    (onA ? slotB : slotA) = takeSnapshot();
}

void ABSlotStore::select (bool shouldBeOnA)
{
    if (onA == shouldBeOnA)
        return;

    // Must come before onA changes, or the live state would overwrite the slot that is about to be
    // loaded.
    captureToActiveSlot();
    onA = shouldBeOnA;
    loadSlot (onA ? slotA : slotB);
}

juce::ValueTree ABSlotStore::takeSnapshot() const
{
    auto snapshot = processor.copyState();

    // The live mark follows an edit by a second or two, and loading a slot forgets the edits.
    if (processor.hasEditedParameters())
        setExtraValue (snapshot, 1, ExtraKeys::redDotState);

    return snapshot;
}

void ABSlotStore::loadSlot (const juce::ValueTree& slot)
{
    processor.replaceState (slot);
}
