/*
 * Lets a random user work the browser for thousands of steps and compares the disk before and
 * after each one. An action notes in consent what it allows before the click, key or drop that
 * carries it out, and checkChanges() holds each change against that note. For a panel the file in
 * question is kept in subjects from the step in which it opened, since the answer may come many
 * steps later. The seed is fixed, so the random choices repeat from run to run.
 */
#include "BrowserTest.h"

#include "support/TemporaryHome.h"

#include <filesystem>
#include <fstream>

using namespace Gestures;

namespace
{
namespace fs = std::filesystem;

/** The bytes of each file by its path. A folder is there too, with none. */
using Snapshot = std::map<std::string, std::optional<std::string>>;

Snapshot takeSnapshot (const juce::File& folder)
{
    Snapshot snapshot;
    std::error_code missing;

    // Given an error code, the iterator of a missing folder starts at its end instead of throwing,
    // so a deleted root gives an empty snapshot.
    for (const auto& entry : fs::recursive_directory_iterator (folder.getFullPathName().toStdString(), missing))
    {
        // The lookup itself creates the entry, which is how a folder gets in without bytes. An
        // empty file gets an empty string and so stays different from a folder.
        auto& content = snapshot[entry.path().string()];

        if (entry.is_regular_file())
            content = (std::ostringstream() << std::ifstream (entry.path()).rdbuf()).str();
    }

    return snapshot;
}

bool isSameOrInside (const juce::File& file, const juce::File& outer)
{
    return file == outer || file.isAChildOf (outer);
}

/** Clicks, types, drags and confirms at random while files vanish, and checks the disk after every step. */
class RestlessUser : public BrowserTest
{
protected:
    /** What the user has asked for with one step. Anything else that happens to a preset is a fault. */
    struct Consent
    {
        // An empty File stands for no consent, as no path equals it or lies inside it.
        juce::File toDelete, toOverwrite, toMove;
    };

    void SetUp() override
    {
        // These lie outside the root and have to survive untouched. The two on the Desktop are
        // also what gets imported, and P1 has the name of a preset in the root.
        for (const auto* path : { "../Outside/Far", "../Desktop/Import", "../Desktop/P1" })
            addNewPreset (path);

        restock();
        openBrowser();
    }

    void takeStep()
    {
        // Comes before the snapshot, so that what vanishes here isn't blamed on the user.
        disturbTheDisk();

        const auto before = takeSnapshot (getProductFolder());
        const auto panelsBefore = getOpenPanels();

        // Consent lasts for one step. A note left over from an earlier one would excuse a later
        // loss.
        consent = {};
        act();

        while (takeMessageBox())
            ++numMessages;

        // Follows the action, because an answer given in this step must be judged by what its
        // panel was opened about, not by what is selected now.
        noteWhatNewPanelsAskAbout (panelsBefore);
        checkChanges (before, takeSnapshot (getProductFolder()));
    }

    int numDeleted = 0, numOverwritten = 0, numMoved = 0, numMessages = 0;

private:
    bool oneIn (int n) { return random.nextInt (n) == 0; }

    template <typename Range>
    auto pickFrom (const Range& range)
    {
        // The range must not be empty, as there would be nothing to point to.
        return *std::next (std::begin (range), random.nextInt ((int) std::size (range)));
    }

    template <typename Type>
    Type pick (std::initializer_list<Type> choices)
    {
        return pickFrom (choices);
    }

    //==============================================================================
    /** Each has bytes of its own, so that it can be told where it has gone. */
    void addNewPreset (const std::string& path)
    {
        // The running number becomes the gain, 0.001 for the first preset and 0.002 for the
        // second, and makes the bytes differ. A file that exists is left alone, as the user may
        // have saved or moved it there.
        if (! preset (path).exists())
            addPreset (path, 0.001f * (float) ++numPresetsMade);
    }

    void restock()
    {
        for (const auto* path : { "P1", "P2", "A/P1", "A/Ü", "A/B/P3", "C/P4", "C/~P5" })
            addNewPreset (path);

        // An empty file, which brings up the message about unreadable presets.
        preset ("Damaged").create();
    }

    void disturbTheDisk()
    {
        if (oneIn (40))
            restock();

        // The entry may be a folder, which then goes with all that is in it.
        if (const auto entries = takeSnapshot (root); ! entries.empty() && oneIn (25))
            juce::File (pickFrom (entries).first).deleteRecursively();

        if (oneIn (500))
            root.deleteRecursively();
    }

    //==============================================================================
    void act()
    {
        // A closed browser is opened three times in four. Otherwise the step goes on, so that
        // keys, drags and the host also meet it closed.
        if (! browser->isBrowserVisible() && ! oneIn (4))
            return click (browser->presetNameButton);

        // Half the time an open panel is left waiting while something else happens, which can
        // change the selection behind it.
        if (frontPanel() != nullptr && oneIn (2))
            return answerPanel();

        // Cases that share a body give it more weight: dragging has 3 chances in 16, importing and
        // the host 1 each.
        switch (random.nextInt (16))
        {
            // The area is that of the open browser, whose Close button ends at 390 + 78 = 468 and
            // 297 + 26 = 323.
            case 0: return clickAt ({ *browser, { random.nextInt (468), random.nextInt (323) } });
            case 1:
            case 2: return clickAt (someRowOf (tree(), tree().getNumRowsInTree()));
            case 3:
            case 4:
            case 5: return clickAt (someRowOf (list(), (int) listed().size()));
            case 6:
            case 7: return clickButton (pick ({ "Save", "Rename", "Delete" }));
            case 8: return clickButton (pick ({ "New Folder", "Save as", "Close", "Previous", "Next", "Next" }));
            case 9:
            case 10: return pressSomeKey();
            case 11:
            case 12:
            case 13: return dragSomething();
            case 14: return importSomething();
            default: return actAsTheHost();
        }
    }

    Spot someRowOf (juce::Component& pane, int numRows)
    {
        // Keeps to the part of the pane that has rows, so that few clicks are wasted. Without rows
        // the height is still 1, since nextInt() needs a positive range.
        const auto rowsHeight = std::clamp (numRows * list().getRowHeight(), 1, pane.getHeight());
        return { pane, { random.nextInt (pane.getWidth()), random.nextInt (rowsHeight) } };
    }

    void clickAt (Spot spot)
    {
        auto* panel = frontPanel();

        // A random click may hit the confirm button too, so consent goes by the place on the
        // screen. It is taken before the click, which closes the panel.
        if (panel != nullptr && panel->confirmButton.getScreenBounds().contains (spot.onScreen))
            consentTo (*panel);

        click (spot, {}, panel == nullptr && oneIn (5) ? 2 : 1);
    }

    void answerPanel()
    {
        auto& panel = *frontPanel();

        // A panel that only asks a question has no field to fill. The names include taken ones,
        // one in another case, an empty one and some that would lead out of the root or to a home
        // folder if used as a path.
        if (auto* field = findAll<juce::TextEditor> (panel).empty() ? nullptr : &find<juce::TextEditor> (panel))
            field->setText (juce::String::fromUTF8 (
                pick ({ "P1", "p2", "A", "N 1.5", "Ö", "", "..", "../../Up", "~", "~root", "Default", "FAV" })));

        clickAt (oneIn (5) ? panel.cancelButton : panel.confirmButton);
    }

    void pressSomeKey()
    {
        using Key = juce::KeyPress;

        if (oneIn (8))
        {
            const auto current = juce::String (recordedName()).replaceCharacter ('\\', '/').toStdString();

            // Ctrl+S saves without a question, so the consent has to come from here: it holds only
            // if the selected row is the very preset that is recorded as current. The host may
            // have recorded it with backslashes, hence the replacement above.
            if (frontPanel() == nullptr && getSelectedFile() == preset (current))
                consent.toOverwrite = getSelectedFile();

            return pressKey ('s', juce::ModifierKeys::ctrlModifier);
        }

        const auto key = pick ({ Key::upKey, Key::downKey, Key::leftKey, Key::rightKey, Key::homeKey, Key::endKey,
                                 Key::pageUpKey, Key::pageDownKey, Key::returnKey, Key::escapeKey, Key::deleteKey });

        // Return goes to whatever has the focus, so the panel is looked up from there and not
        // taken from the front.
        if (auto* focused = juce::Component::getCurrentlyFocusedComponent();
            focused != nullptr && key == Key::returnKey)
            if (auto* panel = focused->findParentComponentOfClass<InlinePanel>())
                consentTo (*panel);

        pressKey (key);
    }

    void dragSomething()
    {
        if (frontPanel() != nullptr)
            return;

        const auto fromTree = oneIn (2);
        press (fromTree ? someRowOf (tree(), tree().getNumRowsInTree()) : someRowOf (list(), (int) listed().size()),
               oneIn (4) ? juce::ModifierKeys::shiftModifier : juce::ModifierKeys::noModifiers);

        // Read after the press, which selects what lies under the pointer, and before the release,
        // which may move it.
        if (const auto* held = tree().getSelectedItem(); fromTree && held != nullptr)
            consent.toMove = held->folder;
        else
            consent.toMove = getSelectedFile();

        hover (list());
        const auto target = someRowOf (tree(), tree().getNumRowsInTree());
        hover (target);

        // Replaces every item of the tree under the pointer.
        if (oneIn (8))
        {
            // The click is only delivered later, so settle() is needed to have it happen while the
            // drag is still going on.
            findButton (*browser, "Next").triggerClick();
            settle();
        }

        release (target);
    }

    void importSomething()
    {
        // Notes no consent: an import has to copy, and a source that went away or changed would
        // fail the step.
        dropFiles (someRowOf (tree(), tree().getNumRowsInTree()),
                   { preset (pick ({ "../Desktop/Import", "../Desktop/P1" })).getFullPathName() });
    }

    void actAsTheHost()
    {
        // A changed parameter gives the next save other bytes, without which an overwritten preset
        // would look untouched.
        rig.set (ParameterIds::grip, 100.0f * random.nextFloat());
        turnWheel (tree(), random.nextFloat() - 0.5f);

        // The names lead outside the root, use a backslash, are empty or belong to no file.
        if (oneIn (4))
            rig.processor.setExtraState (pick ({ "../Outside/Far", "A\\P1", "", "Gone/P1" }), ExtraKeys::presetName);

        if (oneIn (6))
            buildWindow();
    }

    //==============================================================================
    KListBoxModel& model() const { return dynamic_cast<KListBoxModel&> (*list().getListBoxModel()); }
    juce::File getSelectedFile() const { return model().fileAtRow (list().getSelectedRow()); }

    /** Each with what it says. */
    std::map<InlinePanel*, juce::String> getOpenPanels() const
    {
        std::map<InlinePanel*, juce::String> open;

        for (auto* panel : findAll<InlinePanel> (*browser))
            if (panel->isVisible())
                open[panel] = panel->getTitle();

        return open;
    }

    void noteWhatNewPanelsAskAbout (const std::map<InlinePanel*, juce::String>& openBefore)
    {
        const auto selected = getSelectedFile();
        const auto* item = tree().getSelectedItem();
        // A selected preset comes before the folder selected in the tree. With neither, the
        // subject is an empty File and nothing can be consented to.
        const auto subject = selected != juce::File() || item == nullptr ? selected : item->folder;

        for (const auto& [panel, text] : getOpenPanels())
        {
            // "New Folder" closes the rename panel and opens it again in one step.
            const auto isForNewFolder = text.isEmpty() && subject.getFileName().startsWith ("New Folder")
                                        && question() == subject.getFileName().toStdString();

            // A panel that was open already keeps its subject, even if the selection has moved on
            // since. Otherwise a later answer could excuse the loss of a file the user was never
            // asked about.
            if (! openBefore.contains (panel) || isForNewFolder)
                subjects[panel] = subject;
        }
    }

    void consentTo (InlinePanel& panel)
    {
        const auto subject = subjects[&panel];
        const auto asked = panel.getTitle();
        // A folder keeps its whole name: "N 1.5" would lose its .5 if that were cut off as an
        // extension.
        const auto name = subject.isDirectory() ? subject.getFileName() : subject.getFileNameWithoutExtension();
        // The question has to name the subject in quotes. If it names another file, there is no
        // consent and a change fails the step.
        const auto namesSubject = asked.contains ("'" + name + "'");

        if (asked.startsWith ("Delete") && namesSubject)
            consent.toDelete = subject;
        else if (asked.startsWith ("Overwrite") && namesSubject)
            consent.toOverwrite = subject;
        else if (asked.isEmpty())
            consent.toMove = subject;
    }

    //==============================================================================
    void checkChanges (const Snapshot& before, const Snapshot& after)
    {
        // New files may appear anywhere inside the root but nowhere else in the product folder.
        for (const auto& [path, content] : after)
            ASSERT_TRUE (before.contains (path) || isSameOrInside (juce::File (path), root)) << path << " appeared";

        for (const auto& [path, content] : before)
            if (const auto now = after.find (path); now == after.end())
                checkDisappearance (juce::File (path), content, before, after);
            else if (now->second != content)
                checkOverwriting (juce::File (path));

        const auto& home = Platform::Sandbox::getCurrent()->root;
        // Emptied after the checks, so that a file deleted in a later step can't be mistaken for
        // one that was binned before.
        home.getChildFile ("Trash").deleteRecursively();

        for (const auto& entry :
             home.findChildFiles (juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, false))
            ASSERT_THAT (entry.getFileName().toStdString(), testing::AnyOf ("Documents", "ApplicationData"));
    }

    void checkOverwriting (const juce::File& file)
    {
        ++numOverwritten;
        // Consent alone isn't enough: the file must lie in the root as well.
        ASSERT_TRUE (file == consent.toOverwrite && file.isAChildOf (root)) << file.getFullPathName() << " changed";
    }

    void checkDisappearance (const juce::File& file, const std::optional<std::string>& content, const Snapshot& before,
                             const Snapshot& after)
    {
        SCOPED_TRACE (file.getFullPathName() + " has gone");
        // The default preset must not go even with consent.
        ASSERT_TRUE (file.isAChildOf (root) && file != preset ("Default"));

        // The same bytes at a path that wasn't there before. This finds a preset because its bytes
        // are its own, while for a folder any new folder will do.
        const auto isItsNewPlace = [&] (const auto& entry)
        { return entry.second == content && ! before.contains (entry.first); };

        // Whatever lies inside a deleted or moved folder is covered by the consent for that
        // folder. What wasn't to be deleted has to turn up elsewhere in the product folder, while
        // deleted files have to be in the bin.
        if (isSameOrInside (file, consent.toDelete))
        {
            ++numDeleted;
            const auto bin = inHome ("Trash/files");
            ASSERT_TRUE (std::ranges::any_of (takeSnapshot (bin), isItsNewPlace));
        }
        else
        {
            ++numMoved;
            ASSERT_TRUE (isSameOrInside (file, consent.toMove));
            ASSERT_TRUE (std::ranges::any_of (after, isItsNewPlace));
        }
    }

    juce::Random random { 38 };
    int numPresetsMade = 0;
    Consent consent;
    std::map<InlinePanel*, juce::File> subjects;
};
} // namespace

TEST_F (RestlessUser, LosesNoPresetAndTouchesNothingOutsideTheRoot)
{
    constexpr auto numSteps = 3000;

    // A failed ASSERT only leaves the helper it stands in, so the loop has to ask for failures
    // itself. Going on would bury the first fault under those that follow from it.
    for (int step = 0; step < numSteps && ! HasFailure(); ++step)
    {
        SCOPED_TRACE ("step " + std::to_string (step));
        takeStep();
    }

    // A user who never got anything done would prove nothing.
    for (const auto count : { numDeleted, numOverwritten, numMoved, numMessages })
        EXPECT_GE (count, 10);
}
