/*
 * Supplies and paints the rows of the preset list and turns clicks, selection changes and drags
 * into callbacks and drag descriptions. The rows are filled by setFolder() or setFavouritesView()
 * and stay as they are until one of these runs again, whatever happens on disk. The favourites are
 * full path names, held apart from the rows and written to the property set at each change. A
 * click on the star toggles a favourite, while one elsewhere in the row selects it and calls
 * onClick.
 */
#include "presets/KListBoxModel.h"

#include "presets/BrowserStyle.h"
#include "presets/DragDescription.h"
#include "presets/PresetFiles.h"
#include "presets/PresetOrder.h"

namespace
{
constexpr auto favouritesKey = "favoritePresets";

juce::Rectangle<int> getStarCell (int rowHeight)
{
    // A row 24 high gets a square of 18 with an inset of 3. In one 16 high the minimums apply: an
    // inset of 2 and a side of 14, which just reaches the bottom of the row.
    const auto inset = std::max (2, rowHeight / 8);
    const auto side = std::max (14, rowHeight - 2 * inset);
    return { inset, inset, side, side };
}

juce::Rectangle<int> getNameArea (int rowWidth, int rowHeight)
{
    constexpr auto rightMargin = 4;

    // In a row of 200 by 24 the star cell ends at 21 and the gap is 6, so the name starts at 27
    // and has 169 left. A row too narrow for a name gets a width of 0, not a negative one.
    const auto x = getStarCell (rowHeight).getRight() + std::max (6, rowHeight / 6);
    return { x, 0, std::max (0, rowWidth - x - rightMargin), rowHeight };
}

void paintStar (juce::Graphics& g, const PhosphorTheme* theme, int rowHeight, bool filled)
{
    constexpr juce::juce_wchar filledStar = 0x2605, hollowStar = 0x2606;

    g.setColour (filled ? juce::Colours::yellow : BrowserStyle::getTextColour (theme));
    g.setFont (BrowserStyle::getFont (theme, 1.1f * (float) rowHeight));
    g.drawFittedText (juce::String::charToString (filled ? filledStar : hollowStar), getStarCell (rowHeight),
                      juce::Justification::centred, 1);
}
} // namespace

void KListBoxModel::setFolder (const juce::File& folder)
{
    favouritesView = false;
    currentFolder = folder;
    files = listPresets (folder);
}

void KListBoxModel::setFavouritesView (bool on)
{
    // This way the list box isn't updated here, as setFolder() leaves that to the caller. Turning
    // the view on does update it, below.
    if (! on)
        return setFolder (currentFolder);

    juce::Array<juce::File> present;

    for (const auto& path : favourites)
        if (juce::File::isAbsolutePath (path) && isPresetFile (path))
            present.add (path);

    favouritesView = true;
    files = sortPresetNames (present);

    if (listBox != nullptr)
        listBox->updateContent();
}

int KListBoxModel::indexOfFile (const juce::File& file) const
{
    for (int row = 0; row < files.size(); ++row)
        if (files.getReference (row).getFullPathName() == file.getFullPathName())
            return row;

    return -1;
}

//==============================================================================
void KListBoxModel::loadFavourites()
{
    // Comes before the test for a file, so without one this drops the favourites held in memory.
    favourites.clear();

    if (favouritesFile == nullptr)
        return;

    // One path to a line, as saveFavourites() joins them.
    favourites.addLines (favouritesFile->getValue (favouritesKey));
    favourites.removeEmptyStrings();
    favourites.removeDuplicates (true);
}

void KListBoxModel::saveFavourites()
{
    if (favouritesFile != nullptr)
        favouritesFile->setValue (favouritesKey, favourites.joinIntoString ("\n"));
}

void KListBoxModel::addFavourite (const juce::String& path)
{
    favourites.addIfNotAlreadyThere (path);
    saveFavourites();
}

void KListBoxModel::removeFavourite (const juce::String& path)
{
    favourites.removeString (path, true);
    saveFavourites();
}

void KListBoxModel::toggleFavourite (int row)
{
    // A copy, since onFavouriteToggled may refill the rows while the file is still in use.
    const auto file = files[row];

    if (const auto& path = file.getFullPathName(); isFavourite (path))
        removeFavourite (path);
    else
        addFavourite (path);

    // The only caller has made sure that there is a list box. The repaint comes before the
    // callback, while the row number still belongs to this file.
    listBox->repaintRow (row);
    juce::NullCheckedInvocation::invoke (onFavouriteToggled, file);
}

//==============================================================================
void KListBoxModel::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool selected)
{
    constexpr juce::uint8 selectionAlpha = 0x66;

    // JUCE may ask for rows beyond the last one.
    if (! hasRow (row))
        return;

    const auto colour = BrowserStyle::getTextColour (theme);

    if (selected)
        g.fillAll (colour.withAlpha (selectionAlpha));

    paintStar (g, theme, height, isFavourite (files[row].getFullPathName()));

    g.setColour (colour);
    g.setFont (BrowserStyle::getFont (theme, 0.8f * (float) height));
    g.drawText (getNameForRow (row), getNameArea (width, height), juce::Justification::centredLeft, true);
}

void KListBoxModel::listBoxItemClicked (int row, const juce::MouseEvent& event)
{
    if (! hasRow (row) || listBox == nullptr)
        return;

    // The event is the row's own: the list may have scrolled since the click, to show all of that row.
    if (getStarCell (listBox->getRowHeight()).contains (event.getPosition()))
        return toggleFavourite (row);

    // True keeps the list from scrolling. Other rows are deselected, and if the selection changes,
    // onSelectionChanged runs within this call and so before onClick.
    listBox->selectRow (row, true);
    juce::NullCheckedInvocation::invoke (onClick, files[row]);
}

void KListBoxModel::listBoxItemDoubleClicked (int row, const juce::MouseEvent&)
{
    if (hasRow (row))
        juce::NullCheckedInvocation::invoke (onDoubleClick, files[row]);
}

void KListBoxModel::selectedRowsChanged (int)
{
    juce::NullCheckedInvocation::invoke (onSelectionChanged);
}

juce::var KListBoxModel::getDragSourceDescription (const juce::SparseSet<int>& rows)
{
    juce::Array<juce::File> dragged;

    // The set is indexed by position, not by row: with rows 2, 3 and 7 selected, rows[2] is 7.
    for (int i = 0; i < rows.size(); ++i)
        if (hasRow (rows[i]))
            dragged.add (files[rows[i]]);

    // For a void description the list box starts no drag.
    return dragged.isEmpty() ? juce::var() : makeFilesDragDescription (dragged);
}
