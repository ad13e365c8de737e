/*
 * Pins down what the window's colours, fonts and number texts look like. The theme tests drive one
 * PhosphorTheme through its setters and then ask it for colours, a font or its offset, while a
 * counting listener shows which calls really changed something. The readout tests need no state:
 * they compare formatted numbers with the exact text expected, down to the kind of minus sign.
 */
#include "editor/Readouts.h"
#include "editor/theme/PhosphorTheme.h"

#include <gtest/gtest.h>

namespace
{
constexpr auto amber = PhosphorThemeType::amber, green = PhosphorThemeType::green;

TEST (Theme, LevelsGiveTheSchemesColours)
{
    struct Case
    {
        PhosphorThemeType type;
        float offset, level;
        juce::uint32 argb;
    };

    PhosphorTheme theme;

    // In green the offset is added to the level, and the sum runs along a straight line from
    // 1f9f1f at 0 to 33ff33 at 1. Offset -1 at level 0 gives red 31 - 20 = 11 (0b) and green 159 -
    // 96 = 63 (3f). Exactly 0.95 gives a colour off that line, while 0.9500001 is back on it. So
    // does -2. At -1.6 the line would give green 5, but 15 (0f) is expected.
    for (const auto& [type, offset, level, argb] : { Case { green, 0.0f, 0.0f, 0xff1f9f1f },
                                                     { green, 0.0f, 0.3f, 0xff25bc25 },
                                                     { green, 0.0f, 1.0f, 0xff33ff33 },
                                                     { green, -1.0f, 0.0f, 0xff0b3f0b },
                                                     { green, 1.0f, 0.7f, 0xff41ff41 },
                                                     { green, -1.0f, 0.95f, 0xffdfffe0 },
                                                     { green, 0.0f, 0.9500001f, 0xff32fa32 },
                                                     { green, 0.0f, -1.6f, 0xff000f00 },
                                                     { green, 0.0f, -2.0f, 0xff020a02 },
                                                     { amber, 0.0f, 0.3f, 0xffffa807 },
                                                     { amber, 0.0f, 1.0f, 0xffffbc39 },
                                                     { amber, -1.0f, 0.0f, 0xffff8800 },
                                                     { amber, 1.0f, 1.0f, 0xffffd372 },
                                                     { amber, 1.0f, 0.95f, 0xffffe0a0 } })
    {
        theme.setType (type);
        theme.setIntensityOffset (offset);
        EXPECT_EQ (theme.getColourForLevel (level).getARGB(), argb) << (int) type << ' ' << offset << ' ' << level;
    }
}

TEST (Theme, ListenersHearOnlyOfRealChanges)
{
    // The counter is declared before the theme and so outlives it, since the theme is given a
    // pointer to it.
    struct Counter final : PhosphorTheme::Listener
    {
        void themeChanged() override { ++count; }
        int count = 0;
    } counter;

    PhosphorTheme theme;
    theme.addListener (&counter);

    // A new theme is already amber with no offset, so neither call changes anything.
    theme.setType (amber);
    theme.setIntensityOffset (0.0f);
    EXPECT_EQ (counter.count, 0);

    theme.setType (green);
    // 5 is held to 1 and counts as a change. 1.5 is held to 1 as well, which is the value already
    // set, so the count stops at two: one for the type, one for the offset.
    theme.setIntensityOffset (5.0f);
    theme.setIntensityOffset (1.5f);
    EXPECT_EQ (counter.count, 2);
    EXPECT_EQ (theme.getIntensityOffset(), 1.0f);
}

TEST (Theme, EachSchemeHasItsEmbeddedFont)
{
    PhosphorTheme theme;
    EXPECT_EQ (theme.getFont (10.0f).getTypefaceName(), "VT323");
    // This scheme's font is made 1.15 times as high as asked for: 10 becomes 11.5.
    EXPECT_FLOAT_EQ (theme.getFont (10.0f).getHeight(), 11.5f);

    theme.setType (green);
    EXPECT_EQ (theme.getFont (10.0f).getTypefaceName(), "Share Tech Mono");
}

TEST (Readouts, NumbersCarryTheRightSignAndPrecision)
{
    using namespace Readouts;

    // The sign is settled after rounding, so 1.8e-7 gets no plus and -0.0 no minus. Held peaks and
    // loudness differences use the typographic minus, the others the plain hyphen. Held peaks stop
    // at -140, and a loudness difference that is no number gives empty text.
    for (const auto& [written, expected] : { std::pair<juce::String, juce::String> { oneDecimal (-2.46), "-2.5" },
                                             { oneDecimal (-0.0), "0.0" },
                                             { signedDecibels (1.5), "+1.5 dB" },
                                             { signedDecibels (-12.0), "-12.0 dB" },
                                             { signedDecibels (1.8e-7), "0.0 dB" },
                                             { heldPeak (-3.04f), u8"−3.0" },
                                             { heldPeak (-200.0f), u8"−140.0" },
                                             { heldPeak (0.4f), "0.4" },
                                             { correlation (1.0f), "+1.00" },
                                             { correlation (-0.25f), "-0.25" },
                                             { loudnessDifference (-1.5f), u8"−1.5" },
                                             { loudnessDifference (-0.0f), "+0.0" },
                                             { loudnessDifference (std::nanf ("")), "" } })
        EXPECT_EQ (written, expected);
}
} // namespace
