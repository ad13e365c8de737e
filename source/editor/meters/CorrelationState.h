#pragma once

enum class CorrelationState
{
    normal,
    low,
    negative
};

/** Each warning ends at a higher value than it begins at, so that a reading near a threshold doesn't flicker. */
constexpr CorrelationState getNextCorrelationState (CorrelationState state, float correlation) noexcept
{
    constexpr auto lowBegins = 0.1f, lowEnds = 0.15f, negativeBegins = -0.1f, negativeEnds = -0.05f;

    if (state == CorrelationState::negative)
        return correlation >= negativeEnds ? CorrelationState::low : CorrelationState::negative;

    if (correlation < negativeBegins)
        return CorrelationState::negative;

    const auto threshold = state == CorrelationState::low ? lowEnds : lowBegins;
    return correlation < threshold ? CorrelationState::low : CorrelationState::normal;
}
