#include "presets/WarningInlinePanel.h"

#include "presets/BrowserStyle.h"

void KPresetManager::WarningInlinePanel::setInfoOnly (bool infoOnly)
{
    cancelButton.setVisible (! infoOnly);
    resized();
}

void KPresetManager::WarningInlinePanel::showMessage (juce::String text)
{
    message = std::move (text);

    // The message is only painted, so this is how assistive technology learns it.
    setTitle (message);
    showInFront();
    repaint();
}

void KPresetManager::WarningInlinePanel::paint (juce::Graphics& g)
{
    constexpr auto maxLines = 2;

    InlinePanel::paint (g);

    g.setColour (juce::Colours::white);
    g.setFont (BrowserStyle::getFont (theme, 0.18f * (float) getHeight()));
    g.drawFittedText (message, getShare (0.0f, 0.3f, 1.0f, 0.2f), juce::Justification::centred, maxLines);
}

void KPresetManager::WarningInlinePanel::confirmed()
{
    juce::NullCheckedInvocation::invoke (onSave);
}
