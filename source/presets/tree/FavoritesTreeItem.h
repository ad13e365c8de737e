#pragma once

#include "presets/tree/KTreeViewItem.h"

/** The "Favorites" entry. Its path only names it: a real folder that lies there has an item of its own. */
class FavoritesTreeItem final : public KTreeViewItem
{
public:
    explicit FavoritesTreeItem (FolderCallback);

    bool isFolder() const override { return false; }
    bool mightContainSubItems() const override { return false; }
    juce::String getUniqueName() const override { return "virtual:FAVORITES"; }

private:
    void itemOpennessChanged (bool) override {}
    void paintItem (juce::Graphics&, int width, int height) const override;
};
