/*
 * Drives the header's menu and the About card as a user would, with clicks and keys, and checks
 * what the plug-in asked the platform to open. The requests are recorded in the current sandbox,
 * and opened() reads them back. Most tests go through chooseFromMenu(), which relies on openMenu()
 * and on the open menu being the currently modal component. Some hand a result straight to the
 * header or the menu where the keyboard route is not the point.
 */
#include "editor/EditorRig.h"
#include "editor/WebAddresses.h"
#include "engine/ProductFiles.h"
#include "platform/Platform.h"
#include "support/MessageLoop.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>

using namespace Gestures;

namespace
{
std::vector<juce::String> opened()
{
    // The record does not belong to the rig, so it can still be read after the window and the
    // processor are gone.
    const auto& requests = Platform::Sandbox::getCurrent()->opened;
    return { requests.begin(), requests.end() };
}

juce::File guideFile (const juce::String& ending)
{
    return getProductFolder().getChildFile ("User Guides/Q38 Lumaro User Guide-" + ending);
}

/** Clicks until the menu stays, since a window manager that is still placing the window dismisses it. */
juce::Component* openMenu (EditorRig& rig)
{
    const auto clickOpensIt = [&rig]
    {
        click (rig.spotOnHeader (menuButtonX));
        // Any modal component counts as the menu, so nothing else may be modal when this is
        // called.
        return juce::Component::getCurrentlyModalComponent() != nullptr;
    };

    EXPECT_TRUE (runMessageLoopUntil (clickOpensIt));
    // This is null if the wait above ran out, as EXPECT_TRUE does not stop the function.
    return juce::Component::getCurrentlyModalComponent();
}

/** Opens the menu, and walks down it and its submenus with the keyboard. */
void chooseFromMenu (EditorRig& rig, const juce::StringArray& path)
{
    openMenu (rig);

    for (const auto& entry : path)
    {
        // Fetched anew for each entry, because an opened submenu takes over as the modal
        // component.
        auto* menu = juce::Component::getCurrentlyModalComponent();
        // A failed assertion leaves only this helper. The test that called it goes on.
        ASSERT_NE (menu, nullptr);

        const auto isAtEntry = [&]
        {
            return std::ranges::any_of (menu->getChildren(),
                                        [&] (juce::Component* item)
                                        {
                                            auto* handler = item->getAccessibilityHandler();
                                            // Entries are recognised by their accessibility title,
                                            // and the highlighted one by its selected state.
                                            return handler != nullptr && handler->getTitle() == entry
                                                   && handler->getCurrentState().isSelected();
                                        });
        };

        // Looks before it presses a key, since the wanted entry may already be highlighted when a
        // submenu opens. The number of children limits the search, so a wrong name fails instead
        // of looping for ever.
        for (int steps = 0; ! isAtEntry(); ++steps)
        {
            ASSERT_LT (steps, menu->getNumChildComponents()) << "no entry reads " << entry;
            menu->keyPressed (juce::KeyPress (juce::KeyPress::downKey));
        }

        // Compared by text, so no earlier entry of a path may read the same as its last one.
        const auto isLast = entry == path[path.size() - 1];
        menu->keyPressed (juce::KeyPress (isLast ? juce::KeyPress::returnKey : juce::KeyPress::rightKey));
    }

    settle();
}

TEST (Menu, EachManualOpensItsOwnFile)
{
    EditorRig rig;
    std::vector<juce::String> expected;

    for (const auto& [language, variant, ending] : { std::tuple { "EN", "Dark", "EN_D.pdf" },
                                                     { "EN", "Print", "EN.pdf" },
                                                     { "DE", "Dark", "DE_D.pdf" },
                                                     { "DE", "Print", "DE.pdf" },
                                                     { "JA", "Dark", "JA_D.pdf" },
                                                     { "JA", "Print", "JA.pdf" } })
    {
        // Each file is created just before its entry is chosen, so an entry that leads to a later
        // file in the list finds nothing there and brings up a message.
        ASSERT_TRUE (guideFile (ending).create());
        chooseFromMenu (rig, { "Manuals", language, variant });
        expected.push_back (guideFile (ending).getFullPathName());
    }

    // Comparing the whole list also catches a wrong order and a file opened twice.
    EXPECT_EQ (opened(), expected);
    EXPECT_TRUE (findMessageWindows().empty());
}

TEST (Menu, OpensTheQuickGuidesAndThePresetFolderIfItExists)
{
    EditorRig rig;
    chooseFromMenu (rig, { "Manuals", "Quick Guides" });
    chooseFromMenu (rig, { "Open Preset Folder" });

    // With the folder gone, the same entry must neither send a request nor create the folder
    // again.
    ASSERT_TRUE (getPresetRootFolder().deleteRecursively());
    chooseFromMenu (rig, { "Open Preset Folder" });

    EXPECT_THAT (opened(), testing::ElementsAre (quickGuidePageAddress, getPresetRootFolder().getFullPathName()));
    EXPECT_FALSE (getPresetRootFolder().exists());
}

TEST (Menu, AMissingGuideGivesAMessageThatOutlivesTheWindow)
{
    // A directory stands where the PDF should be, so a check for mere existence would not be
    // enough.
    ASSERT_TRUE (guideFile ("DE.pdf").createDirectory());

    {
        EditorRig rig;
        chooseFromMenu (rig, { "Manuals", "DE", "Print" });
        rig.find<HeaderBar>().handleMenuResult (HeaderBar::englishDarkGuide);
        // The messages must not be modal, or they would block the editor.
        EXPECT_FALSE (rig.editor->isCurrentlyBlockedByAnotherModalComponent());
    }

    const auto messages = findMessageWindows();
    // One message for each guide, both still open although the rig has been destroyed.
    ASSERT_EQ (messages.size(), 2u);
    EXPECT_TRUE (opened().empty());
    EXPECT_EQ (messages[0]->getName(), juce::String (u8"Q38 Lumaro — User Guide"));
    EXPECT_EQ (
        find<juce::Label> (*messages[0]).getText(),
        "User Guide PDF not found on this machine.\n\nRun the installer to stage the PDFs, or place the files at:\n"
        "Documents/Vexmoor Modular/Q38 Lumaro/User Guides/");
    EXPECT_EQ (colourAt (*messages[0], 2, 2), juce::Colour (0xff0a0500));

    pressKey (*messages[0], juce::KeyPress::escapeKey);
    ASSERT_EQ (findMessageWindows().size(), 1u);

    // The list is fetched again, because the pointers in messages may be stale once a window has
    // closed.
    findMessageWindows()[0]->userTriedToCloseWindow();
    EXPECT_TRUE (findMessageWindows().empty());
}

TEST (Menu, AMessageLeftOpenGoesWhenThePluginIsUnloaded)
{
    // A process of its own, since unloading shuts JUCE down.
    GTEST_FLAG_SET (death_test_style, "threadsafe");

    const auto unloadWithAMessageOpen = []
    {
        {
            const TemporaryHome home;
            // The temporary rig is destroyed at the end of this statement, so only the message is
            // left.
            EditorRig().find<HeaderBar>().handleMenuResult (HeaderBar::englishDarkGuide);
        }

        // If no message came up, at() throws, so its absence cannot pass for a successful
        // deletion.
        const juce::Component::SafePointer message (findMessageWindows().at (0));
        juce::DeletedAtShutdown::deleteAll();
        // Ends the process without running static destructors. The exit code alone tells the
        // parent whether the window was deleted.
        std::_Exit (message == nullptr ? EXIT_SUCCESS : EXIT_FAILURE);
    };

    EXPECT_EXIT (unloadWithAMessageOpen(), testing::ExitedWithCode (EXIT_SUCCESS), "");
}

TEST (Menu, GoesWithTheWindowAndDeliversNothingAfterwards)
{
    for (const auto chooseFirst : { false, true })
    {
        EditorRig rig;
        const juce::Component::SafePointer menu (openMenu (rig));
        ASSERT_NE (menu.getComponent(), nullptr);

        // In the second round a choice has been made but not yet delivered when the window closes.
        // It must be dropped.
        if (chooseFirst)
            menu->exitModalState (HeaderBar::presetFolder);

        rig.close();
        // The menu is deleted some time after the close, so a SafePointer watches for it.
        EXPECT_TRUE (runMessageLoopUntil ([&] { return menu == nullptr; }));
        EXPECT_TRUE (opened().empty());
    }
}

//==============================================================================
TEST (About, ReplacesTheMainViewUntilItIsClicked)
{
    EditorRig rig;
    auto& about = rig.find<VersionWindowGui>();
    // A copy of the editor's direct children, so both counts go over the same components.
    const auto rows = rig.editor->getChildren();
    const auto countShowing = [&rows] { return std::ranges::count_if (rows, &juce::Component::isShowing); };
    const auto showingAtFirst = countShowing();
    const auto background = colourAt (*rig.editor, 5, 300);

    // The second round shows that the card can be opened again after it was dismissed.
    for (int time = 0; time < 2; ++time)
    {
        chooseFromMenu (rig, { "About" });
        EXPECT_TRUE (about.isShowing());
        EXPECT_EQ (countShowing(), 2) << "the card and the corner resizer";
        EXPECT_GT (colourAt (*rig.editor, 680, 20).getBrightness(), 0.5f) << "the lit switch, in the backdrop";

        click (about);
        EXPECT_FALSE (about.isShowing());
        EXPECT_EQ (countShowing(), showingAtFirst);
        EXPECT_EQ (colourAt (*rig.editor, 5, 300), background);
    }
}

TEST (About, NamesTheBuildAndLinksToTheSiteInTheCurrentScheme)
{
    EditorRig rig;
    click (rig.spotOnHeader (greenSwitchX));
    chooseFromMenu (rig, { "About" });

    auto& about = rig.find<VersionWindowGui>();
    // The version, date and platform are matched by their shape only, so the test holds for any
    // build. MatchesRegex has to match the whole text.
    EXPECT_THAT (about.getBodyText().toStdString(),
                 testing::MatchesRegex ("Q38 Lumaro v[0-9.]+\n\nBuild date: ... .. 2...\n\n"
                                        "\xc2\xa9 2... Vexmoor Modular\n\nVST3 plug-in for .{1,7}"));

    auto& link = find<juce::HyperlinkButton> (about);
    EXPECT_EQ (link.getBounds(), juce::Rectangle (28, 261, 491, 17));
    EXPECT_EQ (link.findColour (juce::HyperlinkButton::textColourId), juce::Colour (0xff2de22d));

    click (link);
    EXPECT_THAT (opened(), testing::ElementsAre (siteAddress));
    // A click on the card itself closes it, but one on the link must not.
    EXPECT_TRUE (about.isShowing());
}
} // namespace
