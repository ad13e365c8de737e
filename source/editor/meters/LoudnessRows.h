#pragma once

/** The rows of the loudness panel. Those up to `reset` stand in this order; the last three are slotted in. */
enum class LoudnessRow
{
    none = -1,
    peakOut,
    correlation,
    grSlow,
    grFast,
    grMax,
    trim,
    trimPeak,
    truePeakMax,
    integrated,
    matchDelta,
    shortTerm,
    momentary,
    loudnessRange,
    plr,
    reset,
    lfePeak,
    truePeakOut,
    reference
};

/** Which rows a channel layout has, and where they lie. */
struct LoudnessRows
{
    static constexpr int numRows = (int) LoudnessRow::reference + 1;
    static constexpr int rowHeight = 22;
    static constexpr int absent = -1;

    /** The row's top, or `absent`. */
    int rowY (LoudnessRow) const noexcept;

    /** A gap counts as part of the row above it, unless that row is PEAK OUT or LFE PEAK. */
    LoudnessRow rowAt (int y) const noexcept;

    bool isStereo = true, hasLfe = false, reference51Available = false;
};
