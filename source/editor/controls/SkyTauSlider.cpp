#include "editor/controls/SkyTauSlider.h"

#include "editor/Readouts.h"

namespace
{
constexpr int titleWidth = 14, scaleWidth = 18, readoutHeight = 14, verticalMargin = 2;

juce::Rectangle<int> betweenTitleAndScale (juce::Rectangle<int> area)
{
    area.removeFromLeft (titleWidth);
    area.removeFromRight (scaleWidth);
    return area;
}
} // namespace

SkyTauSlider::SkyTauSlider (PhosphorTheme& themeToUse, float initialSeconds)
    : ThemedComponent (themeToUse),
      defaultValue (initialSeconds)
{
    slider.setRange (minSeconds, maxSeconds, 0.01);
    slider.setValue (defaultValue, juce::dontSendNotification);
    slider.setDoubleClickReturnValue (true, defaultValue);
    slider.onValueChange = [this]
    {
        juce::NullCheckedInvocation::invoke (onChange, (float) slider.getValue());
        repaint();
    };

    applyColours();
    addAndMakeVisible (slider);
}

void SkyTauSlider::setValue (float seconds)
{
    slider.setValue (seconds, juce::dontSendNotification);
    repaint();
}

void SkyTauSlider::themeChanged()
{
    applyColours();
    repaint();
}

void SkyTauSlider::applyColours()
{
    slider.setColour (juce::Slider::thumbColourId, glow (Glow::normal));
    slider.setColour (juce::Slider::trackColourId, glow (Glow::faint));
    slider.setColour (juce::Slider::backgroundColourId, glow (Glow::faint));
}

void SkyTauSlider::resized()
{
    auto area = betweenTitleAndScale (getLocalBounds().reduced (0, verticalMargin));
    area.removeFromBottom (readoutHeight);
    slider.setBounds (area);
}

void SkyTauSlider::paint (juce::Graphics& g)
{
    paintTitle (g);
    paintScale (g);
    paintReadout (g);
}

void SkyTauSlider::paintTitle (juce::Graphics& g) const
{
    const juce::Point centre (titleWidth / 2, getHeight() / 2);
    const juce::Graphics::ScopedSaveState unrotated (g);

    g.addTransform (
        juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi, (float) centre.x, (float) centre.y));
    drawText (g, u8"SKY τ", juce::Rectangle (40, 12).withCentre (centre), { Glow::dim, 9.0f });
}

void SkyTauSlider::paintScale (juce::Graphics& g) const
{
    const TextStyle style { Glow::dim, 8.0f, juce::Justification::centredLeft };
    const juce::Rectangle label (getWidth() - scaleWidth, verticalMargin, scaleWidth, 10);

    drawText (g, Readouts::oneDecimal (maxSeconds), label, style);
    drawText (g, Readouts::oneDecimal (minSeconds), label.withBottomY (getHeight() - verticalMargin - readoutHeight),
              style);
}

void SkyTauSlider::paintReadout (juce::Graphics& g) const
{
    // The further the value is from its default, the brighter it reads.
    const auto deviation = std::abs ((float) slider.getValue() - defaultValue) / (maxSeconds - minSeconds);

    drawText (g, Readouts::oneDecimal (slider.getValue()) + "s",
              betweenTitleAndScale (getLocalBounds()).removeFromBottom (readoutHeight),
              { juce::jmap (deviation, Glow::dim, Glow::normal), 9.0f });
}

void SkyTauSlider::mouseEnter (const juce::MouseEvent&)
{
    showHelp ("Sky reference smoothing time (prototyping parameter)");
}
