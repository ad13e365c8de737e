/*
 * Checks the rules behind the meters as plain calculations, with no editor or audio. The tests run
 * tables of inputs and expected results through the row layout, the correlation warning, the
 * placing of marker labels, the range of the strip and the tempo marker. The cases sit mostly on
 * boundaries and ties, where a small change of a rule would show first.
 */
#include "editor/EditorRig.h"
#include "editor/meters/MarkerLabels.h"

#include <gtest/gtest.h>

namespace
{
using Row = LoudnessRow;

TEST (LoudnessRows, EachLayoutHasItsRowsInPlace)
{
    struct Case
    {
        LoudnessRows rows;
        // Indexed by the value of LoudnessRow, so the order here must follow that enum. A row that
        // the layout lacks has -1.
        std::array<int, LoudnessRows::numRows> tops;
    };

    for (const auto& [rows, tops] :
         { Case { { true, false, false },
                  { 0, 22, 46, 68, 90, 116, 138, 160, 184, 228, 250, 272, 294, 316, 342, -1, 206, -1 } },
           { { false, false, false },
             { 0, -1, 24, 46, 68, 94, 116, 138, 162, 206, 228, 250, 272, 294, 320, -1, 184, -1 } },
           { { false, true, false },
             { 0, -1, 46, 68, 90, 116, 138, 160, 184, 228, 250, 272, 294, 316, 342, 22, 206, -1 } },
           { { false, true, true },
             { 0, -1, 46, 68, 90, 116, 138, 160, 184, 250, 272, 294, 316, 338, 364, 22, 206, 228 } } })
    {
        for (size_t id = 0; id < tops.size(); ++id)
        {
            EXPECT_EQ (rows.rowY ((Row) id), tops[id]) << "row " << id;

            if (tops[id] >= 0)
            {
                EXPECT_EQ (rows.rowAt (tops[id]), (Row) id);
                // A row is 22 pixels high, so this is its last line.
                EXPECT_EQ (rows.rowAt (tops[id] + 21), (Row) id);
            }
        }
    }
}

TEST (LoudnessRows, GapsBelongToTheRowAboveOrToNone)
{
    const LoudnessRows stereo, mono { false, false, false }, surround { false, true, false };

    EXPECT_EQ (stereo.rowAt (45), Row::correlation);
    EXPECT_EQ (stereo.rowAt (115), Row::grMax);
    EXPECT_EQ (stereo.rowAt (-1), Row::none);
    EXPECT_EQ (stereo.rowAt (364), Row::none);
    EXPECT_EQ (mono.rowAt (23), Row::none);
    EXPECT_EQ (surround.rowAt (45), Row::none);
}

TEST (Correlation, WarningsHaveHysteresis)
{
    using enum CorrelationState;
    auto state = normal;

    // The state carries over from case to case, so their order matters. For example, 0.12 stays
    // normal at first but stays low after 0.09, and 0.9 lifts negative only as far as low.
    for (const auto& [correlation, expected] : { std::pair { 0.12f, normal },
                                                 { 0.09f, low },
                                                 { 0.12f, low },
                                                 { 0.16f, normal },
                                                 { -0.3f, negative },
                                                 { -0.07f, negative },
                                                 { 0.9f, low },
                                                 { -0.07f, low },
                                                 { -0.11f, negative } })
    {
        state = getNextCorrelationState (state, correlation);
        EXPECT_EQ (state, expected) << correlation;
    }
}

TEST (MarkerLabels, StayInsideThePlotAndStackDownwards)
{
    using Box = juce::Rectangle<float>;
    const Box plot (30, 25, 400, 100);
    const auto at = [] (float x, float y) { return Box (x, y, 50, 15); };
    // The lower label of the stack comes first, so one pass in this order is not enough: a label
    // pushed below the second one lands on the first.
    const std::array placed { at (110, 67), at (100, 50), at (300, 105) };

    // A 50 by 15 label fits with x from 30 to 380 and y from 25 to 110. Touching edges do not
    // collide, so (150, 50) stays. (105, 45) passes both stacked labels and ends 2 below the lower
    // one, at 67 + 15 + 2 = 84. At the bottom the plot wins, and (300, 110) overlaps its
    // neighbour.
    for (const auto& [wanted, expected] : { std::pair { at (0, 0), at (30, 25) },
                                            { at (420, 200), at (380, 110) },
                                            { at (150, 50), at (150, 50) },
                                            { at (105, 45), at (105, 84) },
                                            { at (300, 100), at (300, 110) } })
        EXPECT_EQ (placeMarkerLabel (wanted, plot, placed), expected);
}

TEST (GRStrip, AStoredRangeSnapsToTheNearest)
{
    PhosphorTheme theme;
    GRStrip strip (theme);

    // The ranges are -4, -6, -8 and -12, and a tie goes to the narrower one, so -7 gives -6 and
    // -10 gives -8. The extreme integers require that the distance is worked out without overflow.
    for (const auto& [stored, range] :
         { std::pair { -7, -6 }, { -5, -4 }, { -10, -8 }, { -20, -12 }, { 3, -4 }, { INT_MIN, -12 }, { INT_MAX, -4 } })
    {
        strip.setMaxRangeDb (stored);
        EXPECT_EQ (strip.getMaxRangeDb(), range) << stored;
    }
}

TEST (ForesightKnob, TheTempoMarkerFollowsTheLengthOfABeat)
{
    // A beat lasts 500 ms at 120 and 1500 ms at 40, where the marker stands at 100. Tempos that
    // give no usable beat return -1.
    for (const auto& [tempo, value] : { std::pair { 120.0, 48.1 },
                                        { 40.0, 100.0 },
                                        { 0.0, -1.0 },
                                        { -90.0, -1.0 },
                                        { std::numeric_limits<double>::infinity(), -1.0 } })
        EXPECT_NEAR (ForesightKnob::getTempoMarkerValue (tempo), value, 1.0e-9) << tempo;
}
} // namespace
