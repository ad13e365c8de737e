/*
 * Holds what each row says and what a click on it resets, in one table indexed by LoudnessRow.
 * Painting takes its labels from here, and the mouse handlers take help texts, reset targets and
 * flash times. To add or move a row, change the enum, this table and the positions in LoudnessRows
 * together.
 */
#include "editor/meters/LoudnessPanel.h"

// Always returns a valid entry. Row::none gets one with empty texts and no reset, so callers can
// pass on the result of rowAt untested. The entries are static, which keeps the returned reference
// valid.
const LoudnessPanel::RowInfo& LoudnessPanel::getRowInfo (Row row)
{
    constexpr auto valueFlashMs = 100.0, pillFlashMs = 150.0;
    static constexpr RowInfo noRow { u8"", u8"" };

    // In the order of LoudnessRow.
    static constexpr RowInfo table[] {
        { u8"PEAK OUT", u8"Sample peak max — where the signal is landing" },
        { u8"CORR", u8"Stereo correlation — averaged over short window" },
        { u8"GR SLOW", u8"Sustained gain reduction — addressable with Composure" },
        { u8"GR FAST", u8"Peak-catching gain reduction — addressable with Grip" },
        { u8"GR MAX", u8"Peak gain reduction since last reset (click to reset)", ResetTarget::gainReductionMax,
          valueFlashMs },
        { u8"TRIM", u8"Final output trim — use available headroom or pull down for delivery" },
        { u8"TRIM PEAK",
          u8"Sample peak after TRIM at the plugin output. Positive values mean the file is above 0 dBFS.",
          ResetTarget::trimPeak, valueFlashMs },
        { u8"TP MAX",
          u8"Inter-sample peak (true-peak) at the plugin output. Dot flashes if signal exceeds 0 dBFS. Click row to "
          u8"reset.",
          ResetTarget::truePeak, valueFlashMs },
        { u8"LUFS-I", u8"Integrated loudness — the headline number", ResetTarget::integrated, valueFlashMs },
        { u8"MATCH △", u8"Loudness Lumaro added — output minus input integrated" },
        { u8"LUFS-S", u8"Short-term loudness — 3 second window" },
        { u8"LUFS-M", u8"Momentary loudness — 400 ms window" },
        { u8"LRA", u8"Loudness range — long-term dynamic spread", ResetTarget::loudnessRange, valueFlashMs },
        { u8"PLR", u8"Peak-to-loudness ratio — a measure of dynamics" },
        { u8"reset", u8"Reset all time-integrated readouts (input peaks, LUFS, LRA, TP MAX, GR MAX, TRIM PEAK)",
          ResetTarget::all, pillFlashMs },
        { u8"LFE PEAK",
          u8"LFE channel sample peak. LFE bypasses the skyhook and is not stabilised; this is for monitoring only. "
          u8"Click row to reset.",
          ResetTarget::lfePeak },
        { u8"TP OUT", u8"True-peak max-hold at plugin output, post-TRIM. Click to reset", ResetTarget::truePeak51 },
        { u8"REF", u8"Measurement reference for LUFS and TP: current layout or 5.1 folddown for Atmos delivery" },
    };

    // Checks the number of entries but not their order. Two swapped rows would still compile and
    // would show each other's text.
    static_assert (std::size (table) == LoudnessRows::numRows);
    // Row::none is -1, so it must be caught before the cast to size_t.
    return row == Row::none ? noRow : table[(size_t) row];
}

bool LoudnessPanel::isClickableRow (Row row)
{
    // The reference row resets nothing, but it holds the switch.
    return row == Row::reference || getRowInfo (row).resets.has_value();
}

juce::String LoudnessPanel::getRowHelpText (Row row)
{
    return getRowInfo (row).helpText;
}
