/*
 * Tracks how alike two channels are by keeping five running sums over a ring of sample pairs. Each
 * new pair is added to the sums and the pair it overwrites is taken out, so the cost per sample
 * doesn't depend on the window's length. The ring gets its size in prepare, which has to come
 * before process. The correlation is worked out from the sums only when it is asked for.
 */
#include "engine/metering/CorrelationWindow.h"

#include "engine/dsp/TimeConstants.h"

void CorrelationWindow::prepare (double sampleRate)
{
    ring.resize ((size_t) samplesIn (1.0, sampleRate));
    reset();
}

void CorrelationWindow::reset() noexcept
{
    std::ranges::fill (ring, Pair {});
    position = count = 0;
    sums = {};
}

void CorrelationWindow::process (Block block) noexcept
{
    const auto left = block.side (0), right = block.side (1);
    auto running = sums;

    // Until the window has filled, what leaves it is zero.
    for (size_t i = 0; i < block.numSamples; ++i)
    {
        const Pair entering { left[i], right[i] }, leaving = ring[position];
        ring[position] = entering;

        running.x += entering.x - leaving.x;
        running.y += entering.y - leaving.y;
        running.xx += entering.x * entering.x - leaving.x * leaving.x;
        running.yy += entering.y * entering.y - leaving.y * leaving.y;
        running.xy += entering.x * entering.y - leaving.x * leaving.y;

        if (++position == ring.size())
            position = 0;
    }

    sums = running;
    // Stops at the ring's size, and until then tells getCorrelation how many real pairs the sums
    // cover.
    count = std::min (count + block.numSamples, ring.size());
}

float CorrelationWindow::getCorrelation() const noexcept
{
    constexpr auto smallestSpread = 1.0e-12;

    if (count < 2)
        return 1.0f;

    const auto n = (double) count;
    // The sum of squared distances from the mean, without a second pass: for 1 and 3 it is 10 - 4
    // * 4 / 2 = 2.
    const auto xSpread = sums.xx - sums.x * sums.x / n, ySpread = sums.yy - sums.y * sums.y / n;

    // Also keeps a zero or a slightly negative rounding result away from the square root and the
    // division below.
    if (xSpread < smallestSpread || ySpread < smallestSpread)
        return 1.0f;

    // Rounding can carry the quotient just past 1 or -1.
    return (float) std::clamp ((sums.xy - sums.x * sums.y / n) / std::sqrt (xSpread * ySpread), -1.0, 1.0);
}
