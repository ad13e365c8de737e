#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class PhosphorTheme;

/** The rows of the preset list, a snapshot of one folder or of the favourites, and the keeper of those favourites. */
class KListBoxModel final : public juce::ListBoxModel
{
public:
    /** The caller updates the list box. */
    void setFolder (const juce::File& folder);

    /** Turning it off goes back to the folder listed last. */
    void setFavouritesView (bool on);

    /** No file in the favourites view, where no folder is to be seen. */
    juce::File getCurrentFolder() const { return favouritesView ? juce::File() : currentFolder; }
    bool isFavouritesView() const noexcept { return favouritesView; }

    /** -1 for a file that isn't listed, and no file for a row that isn't there. */
    int indexOfFile (const juce::File&) const;
    juce::File fileAtRow (int row) const { return files[row]; }

    void loadFavourites();
    void saveFavourites();
    bool isFavourite (const juce::String& path) const { return favourites.contains (path); }
    void addFavourite (const juce::String& path);
    void removeFavourite (const juce::String& path);

    int getNumRows() override { return files.size(); }
    juce::String getNameForRow (int row) override { return files[row].getFileNameWithoutExtension(); }
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool selected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override;
    void selectedRowsChanged (int lastRowSelected) override;
    juce::var getDragSourceDescription (const juce::SparseSet<int>& rows) override;

    std::function<void (const juce::File&)> onClick, onDoubleClick, onFavouriteToggled;
    std::function<void()> onSelectionChanged;

    juce::ListBox* listBox = nullptr;
    const PhosphorTheme* theme = nullptr;

    /** Without one, the favourites last only as long as the model. */
    juce::PropertySet* favouritesFile = nullptr;

private:
    bool hasRow (int row) const noexcept { return juce::isPositiveAndBelow (row, files.size()); }
    void toggleFavourite (int row);

    juce::Array<juce::File> files;
    juce::File currentFolder;
    juce::StringArray favourites;
    bool favouritesView = false;
};
