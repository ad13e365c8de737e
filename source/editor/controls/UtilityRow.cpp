#include "editor/controls/UtilityRow.h"

#include "engine/Identifiers.h"

UtilityRow::UtilityRow (PhosphorTheme& themeToUse, juce::AudioProcessorValueTreeState& state, ABSlotStore& storeToUse)
    : ThemedComponent (themeToUse),
      store (storeToUse),
      bypassAttachment (state, ParameterIds::bypass, bypassButton),
      matchAttachment (state, ParameterIds::match, matchButton)
{
    skyTauSlider.onChange = [this] (float seconds) { juce::NullCheckedInvocation::invoke (onSkyTauChanged, seconds); };
    skyTauSlider.onHelpText = [this] (const auto& text) { showHelp (text); };

    connectToStore (aButton, &ABSlotStore::selectA);
    connectToStore (bButton, &ABSlotStore::selectB);
    connectToStore (copyButton, &ABSlotStore::copyToOtherSlot);
    refreshABButtons();

    matchButton.setClickingTogglesState (true);
    bypassButton.setClickingTogglesState (true);

    for (auto* button : buttons)
    {
        button->addMouseListener (this, false);
        addAndMakeVisible (button);
    }
}

UtilityRow::~UtilityRow()
{
    for (auto* button : buttons)
        button->removeMouseListener (this);
}

void UtilityRow::connectToStore (PhosphorButton& button, void (ABSlotStore::*action)())
{
    button.onClick = [this, action]
    {
        std::invoke (action, store);
        refreshABButtons();
    };
}

void UtilityRow::refreshABButtons()
{
    aButton.setToggleState (store.isOnA(), juce::dontSendNotification);
    bButton.setToggleState (! store.isOnA(), juce::dontSendNotification);
    copyButton.setButtonText (store.isOnA() ? u8"A→B" : u8"B→A");
    repaint();
}

void UtilityRow::resized()
{
    constexpr auto wideGap = 6, narrowGap = 2;
    auto area = getLocalBounds();

    const auto placeLeft = [&area] (PhosphorButton& button, int gap, int width)
    {
        area.removeFromLeft (gap);
        button.setBounds (area.removeFromLeft (width).reduced (1));
    };

    const auto placeRight = [&area] (PhosphorButton& button, int gap, int width)
    {
        area.removeFromRight (gap);
        button.setBounds (area.removeFromRight (width).reduced (1));
    };

    placeLeft (aButton, wideGap, 28);
    placeLeft (bButton, narrowGap, 28);
    placeLeft (copyButton, narrowGap, 50);
    area.removeFromLeft (wideGap);

    placeRight (bypassButton, 0, 80);
    placeRight (matchButton, wideGap, 90);
}

void UtilityRow::paint (juce::Graphics& g)
{
    constexpr auto dotSize = 4, dotGap = 2;

    g.fillAll (theme.getBackgroundColour());

    if (store.slotsDiffer())
    {
        const auto copy = copyButton.getBounds();
        const juce::Rectangle dot (copy.getRight() + dotGap, copy.getCentreY() - dotSize / 2, dotSize, dotSize);

        g.setColour (glow (Glow::bright));
        g.fillEllipse (dot.toFloat());
    }
}

juce::String UtilityRow::getHelpTextFor (const juce::Component* component) const
{
    if (component == &aButton || component == &bButton || component == &copyButton)
        return "Compare two settings without losing either";

    if (component == &matchButton)
        return u8"Equal-loudness BYPASS — flashes ~2 s while learning, then holds compensation";

    if (component == &bypassButton)
        return "Toggle plugin processing on/off";

    return {};
}

void UtilityRow::mouseEnter (const juce::MouseEvent& event)
{
    if (const auto text = getHelpTextFor (event.eventComponent); text.isNotEmpty())
        showHelp (text);
}
