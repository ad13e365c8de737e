#pragma once

#include "presets/tree/KTreeViewItem.h"

/** The "Favorites" entry. Choosing it reports the favourites folder, which needn't exist. */
class FavoritesTreeItem final : public KTreeViewItem
{
public:
    explicit FavoritesTreeItem (FolderCallback);

    bool mightContainSubItems() const override { return false; }
    juce::String getUniqueName() const override { return "virtual:FAVORITES"; }

private:
    void itemOpennessChanged (bool) override {}
    void paintItem (juce::Graphics&, int width, int height) const override;
};
