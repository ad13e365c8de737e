/*
 * Maps rows to vertical positions and back. Both directions go through rowY, so a click finds the
 * row that was drawn there.
 */
#include "editor/meters/LoudnessRows.h"

#include <array>
#include <cstddef>

namespace
{
using Row = LoudnessRow;

/** Of the rows up to `reset`, in stereo and before any row is slotted in. */
constexpr std::array baseYs { 0, 22, 46, 68, 90, 116, 138, 160, 184, 206, 228, 250, 272, 294, 320 };
} // namespace

int LoudnessRows::rowY (Row row) const noexcept
{
    switch (row)
    {
        case Row::none: return absent;
        case Row::peakOut: return 0;
        case Row::correlation: return isStereo ? rowHeight : absent;
        case Row::lfePeak: return hasLfe ? rowHeight : absent;
        case Row::truePeakOut: return rowY (Row::integrated) + rowHeight;
        case Row::reference: return reference51Available ? rowY (Row::truePeakOut) + rowHeight : absent;
        default: break;
    }

    // Counted against stereo. CORR and LFE PEAK use the same second slot, so only having neither
    // moves the rows below up by one.
    auto rowsAddedAbove = (hasLfe ? 1 : 0) - (isStereo ? 0 : 1);

    // TP OUT is always slotted in below LUFS-I, so in stereo MATCH moves from 206 to 228, or to
    // 250 with REF.
    if (row > Row::integrated)
        rowsAddedAbove += reference51Available ? 2 : 1;

    return baseYs[(std::size_t) row] + rowsAddedAbove * rowHeight;
}

Row LoudnessRows::rowAt (int y) const noexcept
{
    // Slotted rows come first, because the scan below would take y = 210, which is TP OUT in
    // stereo, for LUFS-I.
    for (const auto row : { Row::peakOut, Row::lfePeak, Row::truePeakOut, Row::reference })
        if (const auto top = rowY (row); top != absent && y >= top && y < top + rowHeight)
            return row;

    if (y >= rowY (Row::reset) + rowHeight)
        return Row::none;

    // From the bottom up, the first row starting at or above y wins, which gives it the gap
    // beneath.
    for (auto id = (int) Row::reset; id > (int) Row::peakOut; --id)
        if (const auto top = rowY ((Row) id); top != absent && y >= top)
            return (Row) id;

    return Row::none;
}
