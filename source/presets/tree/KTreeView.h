#pragma once

#include "presets/tree/KTreeViewItem.h"

#include <span>

/** Shows a hierarchy of KTreeViewItems as indented rows that scroll. It leaves all file work to the items.

    The hierarchy is flattened into a list of rows when that is next needed, however many changes came before, and
    only the rows in view have components. Message thread only.

    Its jobs have a source file each: KTreeView.cpp (rows, selection and scrolling) and KTreeViewDrops.cpp.
*/
class KTreeView final : public juce::Component,
                        public juce::SettableTooltipClient,
                        public juce::FileDragAndDropTarget,
                        public juce::DragAndDropTarget,
                        private juce::AsyncUpdater
{
public:
    class ItemComponent;
    class InsertPointHighlight;
    class TargetGroupHighlight;

    enum ColourIds
    {
        backgroundColourId = 0x1000500,
        dragAndDropIndicatorColourId = 0x1000502
    };

    /** Distances for moveSelectedRow that reach the ends of any tree. */
    static constexpr int lastRow = 0x3fffffff, firstRow = -lastRow;

    KTreeView();
    ~KTreeView() override;

    //==============================================================================
    /** Deletes the root that was there before. */
    void setRootItem (std::unique_ptr<KTreeViewItem>);
    void deleteRootItem();
    KTreeViewItem* getRootItem() const noexcept { return rootItem.get(); }

    /** A hidden root is kept open, or nothing would show. */
    void setRootItemVisible (bool);
    bool isRootItemVisible() const noexcept { return rootItemVisible; }

    /** For items that nobody has opened or closed. Set it before they are added. */
    void setDefaultOpenness (bool open);
    bool areItemsOpenByDefault() const noexcept { return defaultOpenness; }

    /** A negative size stands for the default one. */
    void setIndentSize (int);
    int getIndentSize() const noexcept { return indentSize < 0 ? defaultIndentSize : indentSize; }

    void setTheme (const PhosphorTheme*);
    const PhosphorTheme* getTheme() const noexcept { return theme; }

    /** Asks for a new layout. Any number of requests before the next message cost one. */
    void updateVisibleItems();

    //==============================================================================
    int getNumRowsInTree() { return (int) getAllVisibleItems().size(); }
    KTreeViewItem* getItemOnRow (int row);

    /** For an item inside a closed one, the row of that. */
    int getRowNumberInTree (const KTreeViewItem&);

    /** The item whose row lies at a height of the tree. */
    KTreeViewItem* getItemAt (int y);

    /** Null for an item that is out of view. */
    ItemComponent* getItemComponent (const KTreeViewItem*) const;

    juce::Viewport& getViewport() const noexcept;

    //==============================================================================
    KTreeViewItem* getSelectedItem() const noexcept { return selectedItem; }
    void moveSelectedRow (int delta);
    void moveByPages (int pages);

    /** False if nothing is selected that could be opened. */
    bool toggleOpenSelectedItem();

    void scrollToKeepItemVisible (const KTreeViewItem*);

    //==============================================================================
    /** Where a drag would land: among the children of the target, at a position in the tree's coordinates. */
    struct InsertPoint
    {
        juce::Point<int> position;
        KTreeViewItem* target = nullptr;
        int insertIndex = 0;
    };

    /** The files are those dragged in from the desktop, and none for a drag inside the window. */
    InsertPoint findInsertPoint (const juce::StringArray& files, const SourceDetails&);

    bool isInterestedInDragSource (const SourceDetails&) override { return true; }
    void itemDragEnter (const SourceDetails& drag) override { handleDrag ({}, drag); }
    void itemDragMove (const SourceDetails& drag) override { handleDrag ({}, drag); }
    void itemDragExit (const SourceDetails&) override { hideDragHighlight(); }
    void itemDropped (const SourceDetails& drag) override { handleDrop ({}, drag); }

    bool isInterestedInFileDrag (const juce::StringArray&) override { return true; }
    void fileDragEnter (const juce::StringArray& files, int x, int y) override { fileDragMove (files, x, y); }
    void fileDragMove (const juce::StringArray& files, int x, int y) override;
    void fileDragExit (const juce::StringArray&) override { hideDragHighlight(); }
    void filesDropped (const juce::StringArray& files, int x, int y) override;

    //==============================================================================
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void colourChanged() override;
    void enablementChanged() override { repaint(); }
    bool keyPressed (const juce::KeyPress&) override;

    /** Gets every key. Only one for which it returns false goes any further. */
    std::function<bool (const juce::KeyPress&)> onKey;

    /** Called for each shown item during a layout, to give it its height and width. */
    std::function<void (KTreeViewItem&)> onLayOutItem;

private:
    friend class KTreeViewItem;

    class ContentComponent;
    class KTreeViewport;
    class TableInterface;

    using Rows = std::span<KTreeViewItem* const>;

    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;
    juce::AccessibilityHandler* getRowHandler (const KTreeViewItem*) const;
    void announce (juce::AccessibilityEvent);

    void openRootIfNeeded();
    void forgetItem (const KTreeViewItem&);
    void setSelectedItem (KTreeViewItem*);
    void selectRow (int row);

    void handleAsyncUpdate() override;
    Rows getAllVisibleItems();
    void layOutRowsIfNeeded();
    int updatePositions (KTreeViewItem&, int y);
    int findRowAt (int contentY);
    void recalculatePositions();
    Rows getItemsInViewportArea();

    void handleDrag (const juce::StringArray& files, const SourceDetails&);
    void handleDrop (const juce::StringArray& files, const SourceDetails&);
    void showDragHighlight (const InsertPoint&);
    void hideDragHighlight();

    static constexpr int defaultIndentSize = 8;

    std::unique_ptr<KTreeViewItem> rootItem;
    KTreeViewItem* selectedItem = nullptr;
    std::vector<KTreeViewItem*> rows;
    int widestItem = 0;
    bool needsLayout = false;

    int indentSize = -1;
    bool defaultOpenness = false, rootItemVisible = true;
    const PhosphorTheme* theme = nullptr;

    const std::unique_ptr<ContentComponent> content;
    const std::unique_ptr<KTreeViewport> viewport;
    std::unique_ptr<InsertPointHighlight> insertPointHighlight;
    std::unique_ptr<TargetGroupHighlight> targetGroupHighlight;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KTreeView)
};
