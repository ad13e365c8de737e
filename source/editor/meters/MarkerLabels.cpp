#include "editor/meters/MarkerLabels.h"

juce::Rectangle<float> placeMarkerLabel (juce::Rectangle<float> wanted, juce::Rectangle<float> plot,
                                         std::span<const juce::Rectangle<float>> placed)
{
    constexpr auto gap = 2.0f;
    auto box = wanted.constrainedWithin (plot);

    // This ends: the box only moves down, so it never meets the same label twice.
    for (;;)
    {
        const auto hit = std::ranges::find_if (placed, [&box] (const auto& other) { return box.intersects (other); });

        if (hit == placed.end())
            return box;

        box.setY (hit->getBottom() + gap);

        if (box.getBottom() > plot.getBottom())
            return box.withBottomY (plot.getBottom());
    }
}
