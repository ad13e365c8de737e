/*
 * Runs the loudness panel: a timer asks the owner for fresh readings and repaints, while the mouse
 * handlers turn a position into a row. The row's table entry then gives the help text and tells
 * what a click resets. Measurements aren't cleared here: requests go out through onReset and
 * onReference51Changed, and a later tick brings back the outcome. setLayout and setReference51
 * change which rows there are and so where the others lie.
 */
#include "editor/meters/LoudnessPanel.h"

#include "editor/theme/PhosphorDrawing.h"

namespace
{
// Twenty ticks a second. A flash that has run out stays on screen until the next repaint, so it
// can look up to a tick longer than its set time.
constexpr int tickMs = 50;
}

LoudnessPanel::LoudnessPanel (PhosphorTheme& themeToUse) : ThemedComponent (themeToUse)
{
    constexpr auto trimRangeDb = 6.0, trimStepDb = 0.1;
    // The range spans 12 dB, so a drag of 40 pixels moves the trim by 3 dB.
    constexpr auto pixelsForFullRange = 160;

    trimKnob.setTitle (getRowInfo (Row::trim).label);
    trimKnob.setLookAndFeel (&trimLookAndFeel);
    trimKnob.setRange (-trimRangeDb, trimRangeDb, trimStepDb);
    trimKnob.setDoubleClickReturnValue (true, 0.0);
    // Angles run clockwise from the top, so the knob turns from lower left (225) to lower right
    // (495, the same as 135). 0 dB falls halfway, at 360, which points straight up.
    trimKnob.setRotaryParameters (juce::degreesToRadians (225.0f), juce::degreesToRadians (495.0f), true);
    trimKnob.setMouseDragSensitivity (pixelsForFullRange);
    addAndMakeVisible (trimKnob);

    measureLabels();
    startTimer (tickMs);
}

LoudnessPanel::~LoudnessPanel()
{
    stopTimer();
    // trimLookAndFeel is declared after trimKnob and so is destroyed before it. The knob has to
    // let go of it first.
    trimKnob.setLookAndFeel (nullptr);
}

void LoudnessPanel::timerCallback()
{
    juce::NullCheckedInvocation::invoke (pullReadings, *this);
    repaint();
}

void LoudnessPanel::themeChanged()
{
    measureLabels();
    repaint();
}

void LoudnessPanel::setCorrelation (float correlation) noexcept
{
    readings.correlation = correlation;
    // The next state depends on the previous one as well as on the new value, so it has to be
    // carried over from call to call.
    readings.correlationState = getNextCorrelationState (readings.correlationState, correlation);
}

void LoudnessPanel::setLayout (const juce::String& name, bool isStereo, bool hasLfe)
{
    if (name == layoutName && isStereo == rows.isStereo && hasLfe == rows.hasLfe)
        return;

    layoutName = name;
    rows.isStereo = isStereo;
    rows.hasLfe = hasLfe;
    // The rows must be updated first, because resized() places the knob by them. In mono without
    // LFE, for example, TRIM moves from 116 up to 94.
    resized();
    repaint();
}

void LoudnessPanel::setReference51 (bool available, bool on)
{
    if (available == rows.reference51Available && on == readings.reference51On)
        return;

    rows.reference51Available = available;
    // The switch can't be on while it is unavailable. The knob needs no new place here, since the
    // reference row only moves rows below LUFS-I.
    readings.reference51On = available && on;
    repaint();
}

//==============================================================================
juce::Rectangle<int> LoudnessPanel::getRowArea (Row row) const
{
    return juce::Rectangle (0, rowY (row), getWidth(), LoudnessRows::rowHeight).reduced (margin, 0);
}

juce::Rectangle<int> LoudnessPanel::getReferenceSwitchBounds() const
{
    constexpr auto width = 64;

    if (! rows.reference51Available)
        return {};

    return getRowArea (Row::reference).removeFromRight (width).reduced (0, 2);
}

void LoudnessPanel::resized()
{
    // It stands beside both trim rows.
    constexpr auto side = 40;
    trimKnob.setBounds (margin, rowY (Row::trim) + 2, side, side);
}

//==============================================================================
void LoudnessPanel::mouseEnter (const juce::MouseEvent& event)
{
    showHelp (getRowHelpText (rowAt (event.y)));
}

void LoudnessPanel::mouseMove (const juce::MouseEvent& event)
{
    const auto row = rowAt (event.y);
    showHelp (getRowHelpText (row));
    setHoverRow (row);
}

void LoudnessPanel::mouseExit (const juce::MouseEvent& event)
{
    ThemedComponent::mouseExit (event);
    setHoverRow (Row::none);
}

void LoudnessPanel::mouseDown (const juce::MouseEvent& event)
{
    const auto row = rowAt (event.y);

    // Row::none has nothing to reset, so it never reaches resetRow, which uses the row as an array
    // index.
    if (const auto target = getRowInfo (row).resets)
        resetRow (row, *target);
    else if (getReferenceSwitchBounds().contains (event.getPosition()))
        clickReferenceSwitch (event.getPosition());
}

void LoudnessPanel::mouseUp (const juce::MouseEvent&)
{
    if (std::exchange (resetPressed, false))
        repaint();
}

void LoudnessPanel::setHoverRow (Row row)
{
    const auto previous = std::exchange (hoverRow, row);
    setMouseCursor (isClickableRow (row) ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);

    // Only the reset pill is drawn differently under the mouse, so moves among other rows need no
    // repaint.
    if ((previous == Row::reset) != (row == Row::reset))
        repaint();
}

void LoudnessPanel::resetRow (Row row, ResetTarget target)
{
    // A flashMs of 0 gives a deadline that is already due, and so no flash.
    flashUntilMs[(size_t) row] = juce::Time::getMillisecondCounterHiRes() + getRowInfo (row).flashMs;
    resetPressed = row == Row::reset;

    if (row == Row::truePeakMax)
        readings.truePeakClean = true;

    juce::NullCheckedInvocation::invoke (onReset, target);
    repaint();
}

void LoudnessPanel::clickReferenceSwitch (juce::Point<int> position)
{
    // A click on the half that is already lit changes nothing and makes no callback.
    const auto use51 = isInRightHalf (getReferenceSwitchBounds(), position);

    // Shown at once. The next tick replaces it with what is really in use.
    if (std::exchange (readings.reference51On, use51) != use51)
        juce::NullCheckedInvocation::invoke (onReference51Changed, use51);

    repaint();
}

bool LoudnessPanel::isFlashing (Row row) const
{
    return juce::Time::getMillisecondCounterHiRes() < flashUntilMs[(size_t) row];
}
