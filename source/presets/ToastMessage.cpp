#include "presets/ToastMessage.h"

namespace
{
constexpr auto fadeStep = 0.2f;
constexpr auto fadeIntervalMs = 25, holdMs = 1000;

float measureFirstLine (const juce::String& text)
{
    juce::TextLayout layout;
    layout.createLayout (juce::AttributedString (text), std::numeric_limits<float>::max());
    return layout.getNumLines() > 0 ? layout.getLine (0).getLineBoundsX().getLength() : 0.0f;
}
} // namespace

ToastMessage::ToastMessage()
{
    setInterceptsMouseClicks (false, true);
}

void ToastMessage::show (const juce::String& message)
{
    text = message;
    active = true;

    stopTimer (holdTimerId);
    stopTimer (fadeOutTimerId);
    startTimer (fadeInTimerId, fadeIntervalMs);
    repaint();
}

void ToastMessage::paintOverChildren (juce::Graphics& g)
{
    constexpr auto boxHeight = 25.0f, boxOpacity = 0.8f, cornerSize = 5.0f, fontHeight = 17.5f;

    if (! active)
        return;

    const auto textWidth = measureFirstLine (text);
    const auto centre = getLocalBounds().toFloat().getCentre();
    box = { (int) (centre.x - textWidth), (int) (centre.y - boxHeight / 2.0f), (int) (2.0f * textWidth),
            (int) boxHeight };

    g.setColour (juce::Colours::black.withAlpha (boxOpacity * alpha));
    g.fillRoundedRectangle (box.toFloat(), cornerSize);

    g.setFont (juce::FontOptions (fontHeight));
    g.setColour (juce::Colours::white.withAlpha (alpha));
    g.drawText (text, box.toFloat(), juce::Justification::centred, true);
}

void ToastMessage::timerCallback (int timerId)
{
    switch (timerId)
    {
        case fadeInTimerId: fadeIn(); break;
        case holdTimerId: endHold(); break;
        case fadeOutTimerId: fadeOut(); break;
        default: return;
    }

    repaint (box);
}

void ToastMessage::fadeIn()
{
    alpha += fadeStep;

    if (alpha < 1.0f)
        return;

    alpha = 1.0f;
    stopTimer (fadeInTimerId);
    startTimer (holdTimerId, holdMs);
}

void ToastMessage::endHold()
{
    stopTimer (holdTimerId);
    startTimer (fadeOutTimerId, fadeIntervalMs);
}

void ToastMessage::fadeOut()
{
    alpha -= fadeStep;

    if (alpha > fadeStep / 2.0f)
        return;

    alpha = 0.0f;
    active = false;
    text.clear();
    stopTimer (fadeOutTimerId);
}
