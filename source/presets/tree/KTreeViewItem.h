#pragma once

#include "presets/ToastMessage.h"

class KTreeView;
class PhosphorTheme;
enum class Transfer;

/** One folder of the tree. Opening it reads its sub-folders from the disk, which become its children.

    Its jobs have a source file each: KTreeViewItem.cpp (hierarchy, selection and painting),
    KTreeViewItemOpenness.cpp (opening, rescanning and the record of what is open) and KTreeViewItemDrops.cpp.
*/
class KTreeViewItem
{
public:
    using FolderCallback = std::function<void (const juce::File&)>;
    using SourceDetails = juce::DragAndDropTarget::SourceDetails;

    enum class Openness
    {
        opennessDefault,
        opennessClosed,
        opennessOpen
    };

    /** The callback hears of the folder when the user chooses it. It must not rebuild the tree. */
    KTreeViewItem (juce::File folderToShow, FolderCallback callback);
    virtual ~KTreeViewItem() = default;

    //==============================================================================
    /** An item that is open once it has been added reads its folder at once. */
    void addSubItem (std::unique_ptr<KTreeViewItem>);
    void clearSubItems();

    int getNumSubItems() const noexcept { return (int) children.size(); }
    KTreeViewItem* getSubItem (int index) const noexcept;
    KTreeViewItem* getParentItem() const noexcept { return parent; }
    int getIndexInParent() const noexcept { return indexInParent; }
    bool isLastOfSiblings() const noexcept;

    /** The highest closed ancestor, whose row stands in for this item's, or else the item itself. */
    const KTreeViewItem& getDeepestOpenParentItem() const noexcept;

    /** 0 for the items of the outermost rows, which makes a hidden root -1. */
    int getItemDepth() const noexcept;

    /** The item for a folder, here or below. Opens every closed item that it passes on its way. */
    KTreeViewItem* findTreeItem (const juce::String& path);

    /** Whether the item stands for a folder that is on the disk. */
    virtual bool isFolder() const { return folder.isDirectory(); }

    virtual juce::String getUniqueName() const { return folder.getFullPathName(); }
    juce::String getAccessibilityName() const;

    //==============================================================================
    virtual bool mightContainSubItems() const;
    bool isOpen() const noexcept;
    bool isFullyOpen() const noexcept;
    void setOpen (bool shouldBeOpen);
    void setOpenness (Openness);
    void restoreToDefaultOpenness() { setOpenness (Openness::opennessDefault); }

    /** What is open and closed from here down. Null if all of it is as the tree has it by default. */
    std::unique_ptr<juce::XmlElement> getOpennessState() const;
    void restoreOpennessState (const juce::XmlElement&);

    //==============================================================================
    bool isSelected() const noexcept;

    /** A tree has one selected item at most. Becoming that item reports the folder. */
    void setSelected (bool shouldBeSelected);

    /** Selects the item and reports its folder, even if it was selected before. */
    void itemClicked();
    void itemDoubleClicked();

    /** Opens and chooses the item, and scrolls it into view. */
    void reveal();

    //==============================================================================
    int getIndentX() const noexcept;

    /** The item with all the rows that it shows below it, in the coordinates of the rows or of the tree. */
    juce::Rectangle<int> getItemPosition (bool relativeToVisibleArea) const;

    juce::Rectangle<int> getOpenCloseButtonArea() const;
    void draw (juce::Graphics&, int width, bool isMouseOverButton) const;

    //==============================================================================
    juce::var getDragSourceDescription() const;
    bool isInterestedInDragSource (const SourceDetails&) const;
    void itemDropped (const SourceDetails&);
    bool isInterestedInFileDrag (const juce::StringArray& paths) const;
    void filesDropped (const juce::StringArray& paths);

    //==============================================================================
    const juce::File folder;

    /** Set by the tree's owner, from KTreeView::onLayOutItem. */
    int itemHeight = 20, itemWidth = 50;

protected:
    virtual void itemOpennessChanged (bool isNowOpen);
    virtual void paintItem (juce::Graphics&, int width, int height) const;

    const PhosphorTheme* getTheme() const noexcept;

private:
    friend class KTreeView;

    void setOwnerView (KTreeView*);
    void treeHasChanged() const;
    void reportFolder() const;
    void paintOpenCloseButton (juce::Graphics&, bool isMouseOver) const;

    void scanFolder();
    bool hidesSelection() const;
    void reopen();
    void rescanAndSelect();
    void rescanAndSelectBelow (const juce::String& path);
    void refreshAfterDrop();

    bool accepts (const juce::Array<juce::File>& presets) const;
    void receiveFolder (const juce::File&, Transfer);
    void receivePresets (const juce::Array<juce::File>&, Transfer);

    const FolderCallback onFolderChosen;
    KTreeView* owner = nullptr;
    KTreeViewItem* parent = nullptr;
    int indexInParent = -1;
    std::vector<std::unique_ptr<KTreeViewItem>> children;
    Openness openness = Openness::opennessDefault;
    bool scanned = false;

    // Where the tree's last layout put the item.
    int row = 0, y = 0, totalHeight = 0;

    ToastMessage toast;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KTreeViewItem)
};
