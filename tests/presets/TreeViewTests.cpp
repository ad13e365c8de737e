/*
 * Tests the folder tree of the preset browser on real folders: which rows it shows, and how it
 * answers clicks, keys, drags and assistive technology. Folders are made before the browser opens,
 * and the tests then compare row names, selection and pixel positions with the expected ones. Many
 * positions follow from one layout, in which row n begins at n times the row height and each level
 * moves right by one indent. Row 0 is the favourites row and row 1 is Presets, so the folders
 * begin at row 2.
 */
#include "BrowserTest.h"

#include "presets/DragDescription.h"
#include "presets/tree/InsertPointHighlight.h"
#include "presets/tree/ItemComponent.h"
#include "presets/tree/TargetGroupHighlight.h"

using namespace Gestures;
using Key = juce::KeyPress;

namespace
{
class Tree : public BrowserTest
{
protected:
    // In pixels. These repeat the tree's own layout, so a change there has to be made here too.
    static constexpr int rowHeight = 19, indent = 14;

    void openWithManyFolders()
    {
        for (int i = 1; i <= 100; ++i)
            addFolders ({ std::to_string (i) });

        openBrowser();
    }

    // The item's row needs a component, which rows far out of view lack, as the pointer isn't
    // checked. The reference is good only while that component lives.
    juce::AccessibilityHandler& handlerOf (const std::string& path) const
    {
        return *tree().getItemComponent (&item (path))->getAccessibilityHandler();
    }
};
} // namespace

TEST_F (Tree, ShowsVisibleFoldersInNaturalOrderAndNoLinkThatLeadsBackUp)
{
    // "2" sorts before "10" by value, and "a" before "B" regardless of case. The hidden .git must
    // not make "2" look as if it could be opened. Elsewhere lies beside the root, so only a link
    // can bring it into the tree.
    addFolders ({ "10", "2/.git", "a", "B", "../Elsewhere" });

    // The receiver of createSymbolicLink is the destination, and its argument is the link to
    // create. Root, Self and Above lead to a folder that contains them and must not appear. The
    // last two point at each other's parents: "To B" is shown under "a", but the "To a" inside it
    // would lead back up, so the tree ends there.
    for (auto [link, destination] : { std::pair { "10/Root", "" },
                                      { "10/Self", "10" },
                                      { "10/Above", "../.." },
                                      { "10/Out", "../Elsewhere" },
                                      { "a/To B", "B" },
                                      { "B/To a", "a" } })
        ASSERT_TRUE (folder (destination).createSymbolicLink (folder (link), false));

    openBrowser();

    EXPECT_EQ (treeRows(), (Names { "FAV", "Presets", "2", "10", "Out", "a", "To B", "B", "To a" }));
    EXPECT_FALSE (item ("2").mightContainSubItems());
}

TEST_F (Tree, TheButtonLeftOfANameTogglesAndOpeningRescans)
{
    addFolders ({ "A/Old" });
    openBrowser();
    // Row 2 is A, so y is 2 * 19 + 5 = 43, inside its span of 38 to 56.
    const auto clickRowOfA = [&] (int x) { click ({ tree(), { x, 2 * rowHeight + 5 } }); };

    // A's button covers x from 14 to 27. A click at 13 is just outside and leaves A open, while
    // the clicks at 14 and 27 below hit its two ends.
    clickRowOfA (indent - 1);
    EXPECT_TRUE (item ("A").isOpen());

    clickRowOfA (indent);
    EXPECT_EQ (treeRows(), (Names { "FAV", "Presets", "A" }));

    // Added while A is closed, so New can appear only if opening reads the folder again.
    addFolders ({ "A/New" });
    clickRowOfA (2 * indent - 1);
    EXPECT_EQ (treeRows(), (Names { "FAV", "Presets", "A", "New", "Old" }));
    // None of the clicks on the button moved the selection.
    EXPECT_EQ (selectedFolder(), "Presets");

    // The second click of the three toggles A, and the third must not toggle it back.
    click (folderRow ("A"), {}, 3);
    EXPECT_FALSE (item ("A").isOpen());
    EXPECT_EQ (selectedFolder(), "A");
}

TEST_F (Tree, KeysMoveTheSelectionAndOnlyRowsInViewHaveComponents)
{
    openWithManyFolders();
    // Pressed while Presets is selected. End reaching "100" below shows that this hasn't folded
    // the folders away.
    pressKey (Key::leftKey);

    // Each key starts from the row that the previous one reached. Down stays put on the last row,
    // and a page is 13 rows here, from 100 to 87 and from 86 to 99.
    for (auto [key, reached] : { std::pair { Key::endKey, "100" },
                                 { Key::downKey, "100" },
                                 { Key::pageUpKey, "87" },
                                 { Key::upKey, "86" },
                                 { Key::pageDownKey, "99" },
                                 { Key::homeKey, "FAV" } })
    {
        pressKey (key);
        EXPECT_EQ (selectedFolder(), reached);
        // The row is narrowed to one pixel because only its vertical place matters, and a row may
        // be wider than the view.
        EXPECT_TRUE (tree().getViewport().getViewArea().contains (
            tree().getItemComponent (tree().getSelectedItem())->getBounds().withWidth (1)));
        // There are 102 rows, but only those in view and a few spare ones may have components.
        EXPECT_LE ((int) findAll<KTreeView::ItemComponent> (tree()).size(), tree().getHeight() / rowHeight + 6);
    }
}

TEST_F (Tree, ADragScrollsAtTheEdgeAndOutlivesItsRowsPlaceInView)
{
    openWithManyFolders();

    press (folderRow ("1"));
    hover ({ tree(), { 60, 100 } });

    // Stays two pixels above the bottom edge and shifts x by one each time, so that every event is
    // a real move and can scroll the tree further.
    for (int x = 60; x < 80; ++x)
        hover ({ tree(), { x, tree().getViewport().getViewHeight() - 2 } });

    // Row "1" ends at y = 57, so after scrolling by more than 114 pixels it is well out of view,
    // and the drag must survive that.
    EXPECT_GT (tree().getViewport().getViewPositionY(), 6 * rowHeight);

    hover ({ tree(), { 60, 100 } });
    release (folderRow ("20"));
    EXPECT_TRUE (folder ("20/1").isDirectory());
}

TEST_F (Tree, WhereADropWouldGo)
{
    addFolders ({ "A/Last", "B" });
    const auto description = makeFilesDragDescription ({ addPreset ("P") });
    openBrowser();

    struct Case
    {
        const char* what;
        juce::Point<int> mouse;
        const char* target;
        // The position among the target's children at which the dropped item would be inserted.
        int index;
        // Where the insertion line begins, in the tree's coordinates.
        juce::Point<int> marker;
    };

    // The rows are Favorites, Presets, A, Last and B, and begin at 0, 19, 38, 57 and 76.
    for (const auto& expected : { Case { "middle of a leaf", { 60, 85 }, "B", 0, { 3 * indent, 95 } },
                                  { "upper quarter", { 60, 80 }, "Presets", 1, { 2 * indent, 76 } },
                                  { "lower quarter", { 60, 91 }, "Presets", 2, { 2 * indent, 95 } },
                                  { "an open folder", { 60, 47 }, "Presets", 0, { 2 * indent, 38 } },
                                  { "below a last child", { 43, 74 }, "A", 1, { 3 * indent, 76 } },
                                  { "and further left", { 42, 74 }, "Presets", 1, { 2 * indent, 76 } },
                                  { "an item that refuses", { 60, 9 }, "", 0, { indent, 0 } },
                                  { "below the rows", { 60, 200 }, "", 2, { indent, 95 } } })
    {
        // Asks the tree directly, without a drag. B spans 76 to 94, and a quarter of a row is 4.75
        // pixels: y = 80 is 4 pixels down, so the drop goes before B, 85 goes into it, and 91 goes
        // after it. Below Last, the mouse's x picks the level: 43 is right of the marker at 42 and
        // stays in A, while 42 moves out to Presets. An empty name stands for the invisible root.
        const auto point = tree().findInsertPoint ({}, { description, &list(), expected.mouse });

        EXPECT_EQ (point.target->folder.getFileName(), expected.target) << expected.what;
        EXPECT_EQ (point.insertIndex, expected.index) << expected.what;
        EXPECT_EQ (point.position.toString(), expected.marker.toString()) << expected.what;
    }
}

TEST_F (Tree, HighlightsShowOnlyOverATargetThatAccepts)
{
    addFolders ({ "A" });
    addPreset ("P");
    openBrowser();
    const auto isHighlighted = [&] { return ! findAll<KTreeView::TargetGroupHighlight> (tree()).empty(); };

    press (presetRow ("P"));
    hover (list());
    hover (folderRow ("A"));
    // This is A's row, two indents from the left and two rows down.
    EXPECT_EQ (find<KTreeView::TargetGroupHighlight> (tree()).getBounds().toString(), "28 38 159 19");
    // A drop into A has its marker at (42, 57), and the highlight starts 6 pixels further up and
    // left.
    EXPECT_EQ (find<KTreeView::InsertPointHighlight> (tree()).getPosition().toString(), "36, 51");

    hover (favouritesRow());
    EXPECT_FALSE (isHighlighted());

    // Brings the highlight back first, as otherwise the check after leaving the tree would pass
    // without proving anything.
    hover (folderRow ("A"));
    hover (list());
    EXPECT_FALSE (isHighlighted());
    release (list());
}

TEST_F (Tree, AssistiveTechnologyReadsAndWorksIt)
{
    addPreset ("A/Inner/P");
    openBrowser();

    const auto& treeHandler = *tree().getAccessibilityHandler();
    const auto& table = *treeHandler.getTableInterface();
    EXPECT_EQ (treeHandler.getRole(), juce::AccessibilityRole::tree);
    EXPECT_EQ (table.getNumRows(), 4);
    EXPECT_EQ (table.getNumColumns(), 1);

    // The title counts a row among its siblings, while the table counts all the visible rows:
    // Inner is row 3 of the table but row 0 within A.
    for (auto [row, path, title, level, expandable] : { std::tuple { 0, "FAV", "Level 0 row 0", 0, false },
                                                        { 1, "", "Level 0 row 1", 0, true },
                                                        { 3, "A/Inner", "Level 2 row 0", 2, false } })
    {
        const auto& handler = handlerOf (path);
        const auto state = handler.getCurrentState();

        EXPECT_EQ (table.getRowHandler (row), &handler);
        EXPECT_EQ (table.getRowSpan (handler)->begin, row);
        EXPECT_EQ (handler.getRole(), juce::AccessibilityRole::treeItem);
        EXPECT_EQ (handler.getTitle(), title);
        EXPECT_EQ (handler.getCellInterface()->getDisclosureLevel(), level);
        EXPECT_TRUE (state.isSelectable() && state.isAccessibleOffscreen());
        EXPECT_EQ (state.isExpandable() && state.isExpanded(), expandable);
        EXPECT_EQ (state.isSelected(), row == 1);
    }

    // Used only until A is closed below, since Inner's row goes away then.
    auto& inner = handlerOf ("A/Inner");
    EXPECT_THAT (handlerOf ("A").getCellInterface()->getDisclosedRows(), testing::ElementsAre (&inner));

    inner.getActions().invoke (juce::AccessibilityActionType::press);
    EXPECT_EQ (listed(), Names { "P" });
    EXPECT_TRUE (inner.getCurrentState().isFocused());

    // Inner was selected by the press above, so toggling deselects it.
    inner.getActions().invoke (juce::AccessibilityActionType::toggle);
    EXPECT_FALSE (inner.getCurrentState().isSelected());

    item ("A").setOpen (false);
    EXPECT_EQ (table.getNumRows(), 3);
    EXPECT_TRUE (handlerOf ("A").getCurrentState().isCollapsed());
    EXPECT_TRUE (handlerOf ("A").getCellInterface()->getDisclosedRows().empty());
}
