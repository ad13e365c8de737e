#pragma once

/** The curve of a limiter: no cut below the knee, a parabola through it, and above it down to the threshold. */
struct SoftKnee
{
    SoftKnee (double thresholdDb, double kneeWidthDb) noexcept;

    double lowDb, widthDb;

    /** The knee's lower end as a sample value, below which no logarithm needs to be taken. */
    double lowLevel;
};
