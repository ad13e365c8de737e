/*
 * Paints and lays out the frame of a pop-up panel and routes its two buttons. Confirming ends in
 * the derived class's confirmed(), cancelling in onCancel or in hiding the panel. The button areas
 * are shares of the panel's size, so they scale with it.
 */
#include "presets/InlinePanel.h"

#include "presets/BrowserStyle.h"

namespace
{
constexpr juce::juce_wchar heavyCheckMark = 0x2714, heavyBallotX = 0x2718;
}

InlinePanel::InlinePanel()
    : confirmButton (juce::String::charToString (heavyCheckMark)),
      cancelButton (juce::String::charToString (heavyBallotX))
{
    confirmButton.setTooltip ("Save");
    confirmButton.onClick = [this] { confirm(); };
    addAndMakeVisible (confirmButton);

    cancelButton.setTooltip ("Cancel");
    cancelButton.onClick = [this] { cancel(); };
    addAndMakeVisible (cancelButton);
}

void InlinePanel::setTheme (const PhosphorTheme* newTheme)
{
    theme = newTheme;
    confirmButton.setTheme (theme);
    cancelButton.setTheme (theme);
}

void InlinePanel::paint (juce::Graphics& g)
{
    constexpr juce::uint8 tintAlpha = 0x4c;

    g.fillAll (juce::Colours::black);
    // An alpha of 0x4c is about 0.3, which turns the black into a very dark grey. The black below
    // it is opaque, so nothing of the browser shows through.
    g.fillAll (juce::Colours::darkgrey.withAlpha (tintAlpha));
    g.setColour (juce::Colours::lightgrey);
    g.drawRect (getLocalBounds());
}

void InlinePanel::resized()
{
    const auto getButtonArea = [this] (float x) { return getShare (x, 0.7f, 0.2f, 0.25f); };

    cancelButton.setBounds (getButtonArea (0.3f));
    // With both buttons, cancel spans 0.3 to 0.5 of the width and confirm 0.5 to 0.7. Alone,
    // confirm is centred from 0.4 to 0.6. Hiding the cancel button moves the other one only at the
    // next resized().
    confirmButton.setBounds (getButtonArea (cancelButton.isVisible() ? 0.5f : 0.4f));
}

void InlinePanel::showInFront()
{
    setVisible (true);
    // False leaves the keyboard focus where it is.
    toFront (false);
}

void InlinePanel::confirm()
{
    // Return arrives as a posted message, by when the question may have been answered or withdrawn.
    if (isVisible())
        confirmed();
}

void InlinePanel::cancel()
{
    if (onCancel != nullptr)
        onCancel();
    else
        setVisible (false);
}

juce::Rectangle<int> InlinePanel::getShare (float x, float y, float width, float height) const
{
    using BrowserStyle::share;
    return { share (x, getWidth()), share (y, getHeight()), share (width, getWidth()), share (height, getHeight()) };
}
