#pragma once

#include "presets/tree/KTreeViewItem.h"

/** The hidden root of the tree, which holds the favourites entry and the preset root. It stands for no folder. */
class SuperRootItem final : public KTreeViewItem
{
public:
    static constexpr int favouritesIndex = 0, presetRootIndex = 1;

    SuperRootItem() : KTreeViewItem ({}, nullptr) {}

    bool mightContainSubItems() const override { return true; }
    juce::String getUniqueName() const override { return "superRoot"; }

private:
    void itemOpennessChanged (bool) override {}
    void paintItem (juce::Graphics&, int, int) const override {}
};
