/*
 * Joins the header's display and its menu in one component that takes its state through setters
 * and sends the user's choices out through callbacks. The theme and brightness callbacks are fixed
 * at construction, while the menu's are public and can be assigned later.
 */
#pragma once

#include "editor/Readouts.h"
#include "editor/theme/ThemedComponent.h"

/** The window's top row: titles, channel layout, brightness, the theme switch and the menu.
    It changes nothing itself, and reports what the user asks for. The menu is in HeaderBarMenu.cpp.
*/
class HeaderBar final : public ThemedComponent
{
public:
    /* JUCE reports 0 for a menu closed without a choice, so no entry may use that id. */
    enum MenuId
    {
        about = 1,
        quickGuides = 4,
        /* The guides' ids run without a gap from 8 to 13, and isUserGuide() tests only the two
           ends. A new guide has to go between them, or that test must change too. */
        englishDarkGuide = 8,
        englishPrintGuide,
        germanDarkGuide,
        germanPrintGuide,
        japaneseDarkGuide,
        japanesePrintGuide,
        presetFolder
    };

    static constexpr bool isUserGuide (int menuId)
    {
        return menuId >= englishDarkGuide && menuId <= japanesePrintGuide;
    }

    HeaderBar (PhosphorTheme&, std::function<void (PhosphorThemeType)> onThemeSelected,
               std::function<void (float)> onIntensityChanged);
    ~HeaderBar() override;

    void setLayoutText (const juce::String&);
    const juce::String& getLayoutText() const noexcept { return layoutText; }

    /** Doesn't call onIntensityChanged. */
    void setIntensityValue (float);

    void showMenu();
    void handleMenuResult (int menuId);

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

    std::function<void()> onAbout, onOpenPresetBrowser, onOpenPresetFolder;
    std::function<void (int menuId)> onOpenUserGuide;

private:
    juce::Rectangle<int> getMenuButtonArea() const;
    juce::Rectangle<int> getThemeSwitchArea() const;
    juce::String getHelpTextAt (juce::Point<int>) const;

    void paintTitles (juce::Graphics&) const;
    void paintSun (juce::Graphics&) const;
    void paintMenuButton (juce::Graphics&) const;

    void applyMenuColours();
    static juce::PopupMenu createMenu();
    static void addGuideSubmenu (juce::PopupMenu&, const juce::String& language, MenuId dark, MenuId print);

    juce::Slider intensitySlider { juce::Slider::LinearHorizontal, juce::Slider::NoTextBox };
    const std::function<void (PhosphorThemeType)> onThemeSelected;
    const std::function<void (float)> onIntensityChanged;
    juce::String layoutText { Readouts::stereoLayoutName };
    /* A member because an open menu goes on using it after showMenu() has returned. */
    juce::LookAndFeel_V4 menuLookAndFeel;
    /* True from showMenu() until handleMenuResult(); tells the destructor whether there is a menu
       to dismiss. */
    bool menuIsOpen = false;
};
