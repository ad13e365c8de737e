#pragma once

/** The slow cut in dB, as a unit mass that is pulled two ways: by a soft, damped spring towards the "road"
    (what Grip is cutting), and by a stiff one towards the target that the sky loudness sets. Audio thread only.
*/
class SkyhookStabiliser
{
public:
    void prepare (double hostRate) noexcept;
    void reset() noexcept;

    /** How often to call step, in samples at the host rate. */
    int getSamplesPerStep() const noexcept { return samplesPerStep; }

    /** Composure as a fraction: more of it softens the road's spring and stiffens the sky's. */
    void setComposure (float composure) noexcept;

    /** Moves on by one step, and returns the cut. */
    float step (float roadDb, float targetDb) noexcept;

private:
    static constexpr double stepsPerSecond = 1000.0;

    void applyForces (float roadDb, float targetDb) noexcept;
    void glide() noexcept;

    int samplesPerStep = 48;
    float stiffness = 0.0f, damping = 0.0f, skyWeight = 1.0f;
    float position = 0.0f, velocity = 0.0f;

    // A distant target is reached in a straight line, since the springs would overshoot it.
    bool gliding = false;
    float glideStart = 0.0f, glideTarget = 0.0f;
    int glideCount = 0;
};
