#include "editor/controls/UtilityRow.h"
#include "editor/theme/PhosphorDrawing.h"

UtilityRow::PhosphorButton::PhosphorButton (const PhosphorTheme& themeToUse, const juce::String& caption)
    : TextButton (caption),
      theme (themeToUse)
{
}

void UtilityRow::PhosphorButton::setFlashing (bool shouldFlash)
{
    constexpr auto framesPerSecond = 30;

    flashing = shouldFlash;
    startTimerHz (flashing ? framesPerSecond : 0);
    repaint();
}

void UtilityRow::PhosphorButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto face = getLocalBounds().toFloat().reduced (1.0f);
    const auto opacity = flashing ? getPulse (juce::Time::getMillisecondCounterHiRes(), 2.0, 0.3f) : 1.0f;
    const auto glow = [&] (float level) { return theme.getColourForLevel (level).withAlpha (opacity); };

    // While it is held down, a button shows what it is about to become.
    if (getToggleState() != down)
    {
        g.setColour (glow (Glow::bright));
        g.fillRect (face);
        g.drawRect (face);
        g.setColour (theme.getBackgroundColour().withAlpha (opacity));
    }
    else
    {
        g.setColour (glow (highlighted ? Glow::normal : Glow::faint));
        g.drawRect (face);
        g.setColour (glow (highlighted ? Glow::normal : Glow::dim));
    }

    g.setFont (theme.getFont (10.0f));
    g.drawText (getButtonText(), face, juce::Justification::centred, false);
}
