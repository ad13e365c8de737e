#pragma once

#include <juce_data_structures/juce_data_structures.h>

class PluginProcessor;

/** Two snapshots of the processor's whole state, for comparing settings. They last as long as the window. */
class ABSlotStore
{
public:
    explicit ABSlotStore (PluginProcessor&);

    /** Puts the live state into both slots. */
    void captureToBothSlots();
    void captureToActiveSlot();
    void copyToOtherSlot();

    /** The slot that is left keeps the edits made on it. */
    void selectA() { select (true); }
    void selectB() { select (false); }

    bool isOnA() const noexcept { return onA; }

    /** Compares the slots as last captured, not the live state. */
    bool slotsDiffer() const { return ! slotA.isEquivalentTo (slotB); }

private:
    void select (bool shouldBeOnA);
    juce::ValueTree takeSnapshot() const;
    void loadSlot (const juce::ValueTree&);

    PluginProcessor& processor;
    juce::ValueTree slotA, slotB;
    bool onA = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ABSlotStore)
};
