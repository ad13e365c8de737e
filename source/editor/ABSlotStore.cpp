#include "editor/ABSlotStore.h"

#include "engine/PluginProcessor.h"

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
    (onA ? slotA : slotB) = processor.copyState();
}

void ABSlotStore::copyToOtherSlot()
{
    (onA ? slotB : slotA) = processor.copyState();
}

void ABSlotStore::select (bool shouldBeOnA)
{
    if (onA == shouldBeOnA)
        return;

    captureToActiveSlot();
    onA = shouldBeOnA;
    loadSlot (onA ? slotA : slotB);
}

void ABSlotStore::loadSlot (const juce::ValueTree& slot)
{
    processor.replaceState (slot);
}
