/*
 * Integrates the cut in fixed steps of a millisecond, so step has to be called at the interval
 * that prepare works out, and setComposure has to set the springs before it. A step applies the
 * spring forces first. If that leaves the cut more than 3 dB from the target, a glide takes over
 * and overwrites position and velocity until it ends.
 */
#include "engine/dsp/SkyhookStabiliser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void SkyhookStabiliser::prepare (double hostRate) noexcept
{
    samplesPerStep = std::max (1, (int) std::lround (hostRate / stepsPerSecond));
    reset();
}

void SkyhookStabiliser::reset() noexcept
{
    position = velocity = 0.0f;
    gliding = false;
}

void SkyhookStabiliser::setComposure (float composure) noexcept
{
    const auto naturalHz = 0.5f - 0.4f * composure;
    const auto dampingRatio = 0.25f * composure + 0.6f;
    const auto radiansPerSecond = naturalHz * (2.0f * std::numbers::pi_v<float>);

    stiffness = radiansPerSecond * radiansPerSecond;
    damping = std::sqrt (stiffness) * (dampingRatio * 2.0f);
    skyWeight = composure + 0.5f;
}

float SkyhookStabiliser::step (float roadDb, float targetDb) noexcept
{
    constexpr auto glideBeyondDb = 3.0f;

    applyForces (roadDb, targetDb);

    // A running glide keeps the target it began with, even if targetDb moves on. Only when it is
    // over can a new one start.
    if (! gliding && std::abs (targetDb - position) > glideBeyondDb)
    {
        gliding = true;
        glideStart = position;
        glideTarget = targetDb;
        glideCount = 0;
    }

    if (gliding)
        glide();

    return position;
}

void SkyhookStabiliser::applyForces (float roadDb, float targetDb) noexcept
{
    constexpr auto skyGain = 75.0f;
    constexpr auto stepSeconds = (float) (1.0 / stepsPerSecond);

    const auto skyForce = skyGain * skyWeight * (targetDb - position);
    const auto roadForce = stiffness * (roadDb - position);

    // The velocity is updated first and the position then uses the new value, which keeps the
    // stiff spring stable.
    velocity += (skyForce + roadForce - damping * velocity) * stepSeconds;
    position += velocity * stepSeconds;

    if (position < 0.0f)
    {
        position = 0.0f;
        velocity = std::fmax (velocity, 0.0f);
    }
}

void SkyhookStabiliser::glide() noexcept
{
    constexpr auto glideSteps = 50;

    ++glideCount;
    // The springs take over from rest when the glide ends.
    velocity = 0.0f;
    position = glideStart + (glideTarget - glideStart) * ((float) glideCount / glideSteps);
    gliding = glideCount < glideSteps;
}
