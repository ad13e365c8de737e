/*
 * Builds the header's menu, shows it and acts on the choice. showMenu() returns at once, and the
 * chosen id arrives later in handleMenuResult(), which opens a web page or passes the request to a
 * callback. The ids in MenuId are the only link between the entries and their actions.
 */
#include "editor/WebAddresses.h"
#include "editor/controls/HeaderBar.h"
#include "platform/Platform.h"

void HeaderBar::showMenu()
{
    // Done at each opening, so the menu follows a theme that has changed since the last one.
    applyMenuColours();

    // The submenus take their look from this one.
    auto menu = createMenu();
    menu.setLookAndFeel (&menuLookAndFeel);
    menuIsOpen = true;

    const auto below = localAreaToGlobal (getMenuButtonArea());

    // The order of the options counts: withTargetComponent() aims the menu at the whole bar, and
    // withTargetScreenArea() then narrows that to the button.
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (this).withTargetScreenArea (below),
                        [header = SafePointer (this)] (int menuId)
                        {
                            // The host may have closed the window meanwhile.
                            if (header != nullptr)
                                header->handleMenuResult (menuId);
                        });
}

void HeaderBar::handleMenuResult (int menuId)
{
    // Cleared for every result, including the 0 of a dismissed menu, which matches none of the
    // cases below.
    menuIsOpen = false;

    if (menuId == about)
        juce::NullCheckedInvocation::invoke (onAbout);
    else if (menuId == quickGuides && ! juce::URL (quickGuidePageAddress).isEmpty())
        Platform::openWebPage (juce::URL (quickGuidePageAddress));
    else if (isUserGuide (menuId))
        juce::NullCheckedInvocation::invoke (onOpenUserGuide, menuId);
    else if (menuId == presetFolder)
        juce::NullCheckedInvocation::invoke (onOpenPresetFolder);
}

void HeaderBar::applyMenuColours()
{
    menuLookAndFeel.setColour (juce::PopupMenu::backgroundColourId, theme.getBackgroundColour());
    menuLookAndFeel.setColour (juce::PopupMenu::textColourId, glow (Glow::normal));
    menuLookAndFeel.setColour (juce::PopupMenu::headerTextColourId, glow (Glow::bright));
    // The highlighted entry swaps the two colours, with background-coloured text on a glowing bar.
    menuLookAndFeel.setColour (juce::PopupMenu::highlightedBackgroundColourId, glow (Glow::normal));
    menuLookAndFeel.setColour (juce::PopupMenu::highlightedTextColourId, theme.getBackgroundColour());
}

juce::PopupMenu HeaderBar::createMenu()
{
    juce::PopupMenu manuals;
    manuals.addItem (quickGuides, "Quick Guides");
    addGuideSubmenu (manuals, "EN", englishDarkGuide, englishPrintGuide);
    addGuideSubmenu (manuals, "DE", germanDarkGuide, germanPrintGuide);
    addGuideSubmenu (manuals, "JA", japaneseDarkGuide, japanesePrintGuide);

    juce::PopupMenu menu;
    menu.addItem (about, "About");
    menu.addSeparator();
    menu.addSubMenu ("Manuals", std::move (manuals));
    menu.addItem (presetFolder, "Open Preset Folder");
    return menu;
}

// The language is just the submenu's label; the two ids decide which guide is opened.
void HeaderBar::addGuideSubmenu (juce::PopupMenu& manuals, const juce::String& language, MenuId dark, MenuId print)
{
    juce::PopupMenu variants;
    variants.addItem (dark, "Dark");
    variants.addItem (print, "Print");
    manuals.addSubMenu (language, std::move (variants));
}
