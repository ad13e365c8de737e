#include "editor/meters/InputMeter.h"

namespace
{
constexpr int tickMs = 33;
constexpr double flashMs = 100.0;
constexpr float bottomDb = -60.0f;

constexpr std::array barXs { 16, 55 };
constexpr std::array channelNames { "L", "R" };
constexpr int barWidth = 12, readoutWidth = 56, readoutHeight = 16, labelHeight = 14, titleWidth = 14;

float yForLevel (juce::Rectangle<float> bar, float db)
{
    return juce::jmap (std::clamp (db, bottomDb, 0.0f), bottomDb, 0.0f, bar.getBottom(), bar.getY());
}
} // namespace

InputMeter::InputMeter (PhosphorTheme& themeToUse) : ThemedComponent (themeToUse)
{
    setOpaque (true);
    startTimer (tickMs);
}

void InputMeter::timerCallback()
{
    juce::NullCheckedInvocation::invoke (pullLevels, *this);
    repaint();
}

juce::Rectangle<int> InputMeter::getBarArea (size_t channel) const
{
    return { barXs[channel], readoutHeight, barWidth, std::max (0, getHeight() - readoutHeight - labelHeight) };
}

std::optional<size_t> InputMeter::getHoldZoneAt (juce::Point<float> position) const
{
    for (size_t channel = 0; channel < barXs.size(); ++channel)
        if (juce::Rectangle (barXs[channel], 0, barWidth, getHeight()).toFloat().contains (position))
            return channel;

    return {};
}

//==============================================================================
void InputMeter::paint (juce::Graphics& g)
{
    const auto nowMs = juce::Time::getMillisecondCounterHiRes();

    g.fillAll (theme.getBackgroundColour());
    paintTitle (g);

    for (size_t channel = 0; channel < barXs.size(); ++channel)
    {
        paintBar (g, channel);
        paintTexts (g, channel, nowMs);
    }
}

void InputMeter::paintTitle (juce::Graphics& g) const
{
    const auto bar = getBarArea (0);
    const juce::Graphics::ScopedSaveState unrotated (g);

    g.addTransform (juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi)
                        .translated (0.0f, (float) bar.getBottom()));
    drawText (g, "INPUT", { bar.getHeight(), titleWidth }, { Glow::dim, 11.0f });
}

void InputMeter::paintBar (juce::Graphics& g, size_t channel) const
{
    const auto outline = getBarArea (channel).toFloat();
    const auto inside = outline.reduced (1.0f, 0.0f);

    g.setColour (glow (Glow::faint));
    g.drawRect (outline);

    g.setColour (glow (Glow::medium));
    g.fillRect (inside.withTop (yForLevel (inside, levelDb[channel])));

    if (holdDb[channel] > bottomDb)
    {
        g.setColour (glow (Glow::bright));
        g.fillRect (inside.withY (yForLevel (inside, holdDb[channel]) - 1.0f).withHeight (2.0f));
    }
}

void InputMeter::paintTexts (juce::Graphics& g, size_t channel, double nowMs) const
{
    const auto bar = getBarArea (channel);
    const juce::Rectangle readout (bar.getCentreX() - readoutWidth / 2, 0, readoutWidth, readoutHeight);
    const auto flashing = nowMs < flashUntilMs[channel];

    drawText (g, Readouts::heldPeak (holdDb[channel]), readout, { flashing ? Glow::hot : Glow::bright, 10.0f });
    drawText (g, channelNames[channel], bar.withY (bar.getBottom() + 1).withHeight (labelHeight), { Glow::dim, 10.0f });
}

//==============================================================================
void InputMeter::mouseEnter (const juce::MouseEvent&)
{
    showHelp (u8"Input peak — sample peak with hold. Click to reset.");
}

void InputMeter::mouseMove (const juce::MouseEvent& event)
{
    setMouseCursor (getHoldZoneAt (event.position) ? juce::MouseCursor::PointingHandCursor
                                                   : juce::MouseCursor::NormalCursor);
}

void InputMeter::mouseExit (const juce::MouseEvent& event)
{
    ThemedComponent::mouseExit (event);
    setMouseCursor (juce::MouseCursor::NormalCursor);
}

void InputMeter::mouseDown (const juce::MouseEvent& event)
{
    if (const auto channel = getHoldZoneAt (event.position))
    {
        flashUntilMs[*channel] = juce::Time::getMillisecondCounterHiRes() + flashMs;
        juce::NullCheckedInvocation::invoke (onResetHold, *channel == 1);
        repaint();
    }
}
