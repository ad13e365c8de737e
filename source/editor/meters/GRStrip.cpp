#include "editor/meters/GRStrip.h"

namespace
{
constexpr int tickMs = 33;
constexpr size_t maxMarkers = 16;
} // namespace

GRStrip::GRStrip (PhosphorTheme& themeToUse) : ThemedComponent (themeToUse)
{
    setOpaque (true);
    startTimer (tickMs);
}

void GRStrip::setMaxRangeDb (int db)
{
    // In double, because a stored range may be any int at all.
    const auto nearest = std::ranges::min_element (rangesDb, {}, [db] (double range) { return std::abs (range - db); });
    const auto index = (size_t) (nearest - rangesDb.begin());

    if (std::exchange (rangeIndex, index) != index)
        repaint();
}

void GRStrip::timerCallback()
{
    history[(size_t) writeIndex] = pullSample != nullptr ? pullSample() : GRSample {};
    writeIndex = (writeIndex + 1) % numColumns;

    for (auto& marker : markers)
        ++marker.age;

    std::erase_if (markers, [] (const Marker& marker) { return marker.getCurrentColumn() < 0; });
    repaint();
}

//==============================================================================
juce::Rectangle<float> GRStrip::getPlotArea() const
{
    constexpr auto top = 25, left = 30, bottom = 5, right = 10;
    return juce::BorderSize (top, left, bottom, right).subtractedFrom (getLocalBounds()).toFloat();
}

juce::Rectangle<float> GRStrip::getButtonArea (RangeButton button) const
{
    constexpr auto top = 5.5f, side = 14.0f;
    const auto fromRight = button == RangeButton::widen ? 124 : 74;
    return { (float) (getWidth() - fromRight), top, side, side };
}

GRStrip::RangeButton GRStrip::getButtonAt (juce::Point<float> position) const
{
    for (const auto button : { RangeButton::widen, RangeButton::narrow })
        if (getButtonArea (button).contains (position))
            return button;

    return RangeButton::none;
}

bool GRStrip::isButtonEnabled (RangeButton button) const noexcept
{
    return getMaxRangeDb() != (button == RangeButton::widen ? rangesDb.back() : rangesDb.front());
}

void GRStrip::setHoverButton (RangeButton button)
{
    if (std::exchange (hoverButton, button) != button)
        repaint();
}

void GRStrip::stepRange (RangeButton button)
{
    if (! isButtonEnabled (button))
        return;

    rangeIndex = button == RangeButton::widen ? rangeIndex + 1 : rangeIndex - 1;
    juce::NullCheckedInvocation::invoke (onRangeChanged, getMaxRangeDb());
    repaint();
}

void GRStrip::addMarker (juce::Point<int> position)
{
    const auto plot = getPlotArea();
    const auto x = (float) position.x;

    if (plot.isEmpty() || x < plot.getX() || x > plot.getRight())
        return;

    if (markers.size() == maxMarkers)
        markers.erase (markers.begin());

    const auto column = (int) std::lround ((x - plot.getX()) / plot.getWidth() * newestColumn);
    markers.push_back ({ column, 0, getSample (column).peakDb, position.y });
    repaint();
}

//==============================================================================
void GRStrip::mouseEnter (const juce::MouseEvent&)
{
    showHelp ("6 seconds of gain reduction history");
}

void GRStrip::mouseMove (const juce::MouseEvent& event)
{
    setHoverButton (getButtonAt (event.position));
}

void GRStrip::mouseExit (const juce::MouseEvent& event)
{
    ThemedComponent::mouseExit (event);
    setHoverButton (RangeButton::none);
}

void GRStrip::mouseDown (const juce::MouseEvent& event)
{
    if (const auto button = getButtonAt (event.position); button != RangeButton::none)
        stepRange (button);
    else
        addMarker (event.getPosition());
}
