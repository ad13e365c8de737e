#include "presets/tree/FavoritesTreeItem.h"

#include "presets/BrowserStyle.h"
#include "presets/PresetFiles.h"

FavoritesTreeItem::FavoritesTreeItem (FolderCallback callback)
    : KTreeViewItem (getFavouritesFolder(), std::move (callback))
{
}

void FavoritesTreeItem::paintItem (juce::Graphics& g, int width, int height) const
{
    g.setColour (BrowserStyle::getTextColour (getTheme()));
    g.setFont (BrowserStyle::getFont (getTheme(), 0.9f * (float) height));
    g.drawText ("Favorites", BrowserStyle::share (0.12f, width), 0, width, height, juce::Justification::centredLeft,
                true);
}
