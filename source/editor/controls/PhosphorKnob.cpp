#include "editor/controls/PhosphorKnob.h"

#include "editor/Readouts.h"
#include "editor/theme/PhosphorDrawing.h"

PhosphorKnob::PhosphorKnob (PhosphorTheme& themeToUse, juce::AudioProcessorValueTreeState& state,
                            const juce::String& parameterId, juce::String captionToShow, juce::String unitToShow,
                            juce::String helpToShow, IconPainter iconToShow)
    : ThemedComponent (themeToUse),
      attachment (state, parameterId, slider),
      caption (std::move (captionToShow)),
      unit (std::move (unitToShow)),
      helpText (std::move (helpToShow)),
      icon (std::move (iconToShow))
{
    slider.setTitle (caption);
    slider.setRotaryParameters (startAngle, endAngle, true);
    slider.setMouseClickGrabsKeyboardFocus (false);
    slider.onValueChange = [this] { repaint(); };
    slider.addMouseListener (this, false);
    addAndMakeVisible (slider);
}

PhosphorKnob::~PhosphorKnob()
{
    slider.removeMouseListener (this);
}

juce::String PhosphorKnob::getValueText() const
{
    const auto value = slider.getValue();
    return unit == decibelUnit ? Readouts::signedDecibels (value) : juce::String (juce::roundToInt (value));
}

int PhosphorKnob::getTextBandHeight() const
{
    return proportionOfHeight (0.3f);
}

void PhosphorKnob::resized()
{
    const auto area = getLocalBounds().withTrimmedBottom (getTextBandHeight());
    const auto side = std::min (area.getWidth(), area.getHeight());
    slider.setBounds (area.withSizeKeepingCentre (side, side));
}

void PhosphorKnob::paint (juce::Graphics& g)
{
    auto band = getLocalBounds().removeFromBottom (getTextBandHeight());
    paintCaption (g, band.removeFromTop (band.getHeight() / 2));
    drawText (g, getValueText(), band, { getValueTextLevel(), 12.0f, juce::Justification::centredTop });
}

void PhosphorKnob::paintCaption (juce::Graphics& g, juce::Rectangle<int> row) const
{
    constexpr auto letterSpacing = 2.0f, iconGap = 4.0f;
    const auto font = theme.getFont (10.0f);

    if (icon != nullptr)
    {
        const auto textWidth = getTrackedTextWidth (font, caption, letterSpacing);
        const auto side = (float) row.getHeight();
        const auto both = row.toFloat().withSizeKeepingCentre (side + iconGap + textWidth, side);

        icon (g, both.withWidth (side), theme);
        row = row.withX (juce::roundToInt (both.getX() + side + iconGap)).withWidth ((int) std::ceil (textWidth));
    }

    g.setColour (glow (Glow::dim));
    g.setFont (font);
    drawTrackedText (g, caption, row, letterSpacing);
}

void PhosphorKnob::mouseEnter (const juce::MouseEvent&)
{
    showHelp (helpText);
}
