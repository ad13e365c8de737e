/*
 * Paints single components without the editor around them and checks chosen pixels, so that a
 * wrong scale or colour shows up as a misplaced edge. The tests build a component on the fixture's
 * theme, give it a fixed size and fixed readings, and probe it, often on both sides of an edge.
 * Only the tests of the over dot and of the flashing button run the message loop, because their
 * pictures change with time.
 */
#include "editor/EditorRig.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
struct Drawing : testing::Test
{
    /** The window's background shows where the component has painted nothing. */
    juce::Colour seenAt (juce::Component& component, int x, int y) const
    {
        // Only an alpha of zero counts as unpainted. A half-transparent pixel comes back as it is,
        // not blended with the background.
        const auto painted = colourAt (component, x, y);
        return painted.isTransparent() ? background : painted;
    }

    juce::Colour glow (float level) const { return theme.getColourForLevel (level); }

    PhosphorTheme theme;
    // Initialised from the theme, which therefore has to be declared first. It keeps the colour of
    // the initial scheme and does not follow a later setType().
    const juce::Colour background = theme.getBackgroundColour();
};

TEST_F (Drawing, InputBarsRiseToTheirLevels)
{
    // The bars run from y = 316 at -60 dB to y = 16 at 0 dB.
    InputMeter meter (theme);
    meter.setSize (80, 330);
    // At 5 pixels to a dB, the -30 dB bar starts at 316 - 150 = 166 and the -12 dB hold line lies
    // at 16 + 60 = 76. The 6 dB of the second bar lies above the scale, which ends at y = 16.
    meter.setLevels (-30.0f, 6.0f);
    meter.setPeakHolds (-12.0f, -60.0f);

    EXPECT_EQ (seenAt (meter, 22, 165), background);
    EXPECT_EQ (seenAt (meter, 22, 166), glow (Glow::medium));
    EXPECT_EQ (seenAt (meter, 22, 76), glow (Glow::bright));
    EXPECT_EQ (seenAt (meter, 61, 16), glow (Glow::medium));
    EXPECT_EQ (seenAt (meter, 61, 315), glow (Glow::medium)) << "no hold line at the very bottom";
}

TEST_F (Drawing, TheStripScalesItsHistoryToTheRange)
{
    // Two units to a column, and the plot from y = 25 to y = 265.
    GRStrip strip (theme);
    strip.setSize (398, 270);
    strip.pullSample = [] { return GRStrip::GRSample { -1.5f, -1.5f }; };

    // Ninety columns take up 180 units at the right, so x = 300 shows reduction while x = 100 is
    // still empty.
    for (int i = 0; i < 90; ++i)
        strip.timerCallback();

    EXPECT_EQ (seenAt (strip, 100, 50), background) << "before the reduction began";
    // The reduction hangs from the top. With 240 pixels for 4 dB, 1.5 dB reaches down to 25 + 90 =
    // 115.
    EXPECT_NE (seenAt (strip, 300, 113), background);
    EXPECT_EQ (seenAt (strip, 300, 116), background);

    // No tick follows, so the stored samples themselves must be drawn anew: 1.5 of 12 dB ends at
    // 25 + 30 = 55.
    strip.setMaxRangeDb (-12);
    EXPECT_NE (seenAt (strip, 300, 53), background);
    EXPECT_EQ (seenAt (strip, 300, 56), background);

    strip.pullSample = [] { return GRStrip::GRSample { -1.5f, -40.0f }; };
    strip.timerCallback();
    strip.timerCallback();
    EXPECT_NE (seenAt (strip, 385, 260), background) << "a spike";
    EXPECT_EQ (seenAt (strip, 385, 267), background) << "which ends at the bottom line";
}

TEST_F (Drawing, ThePanelsBarsShowReductionAndCorrelation)
{
    LoudnessPanel panel (theme);
    panel.setSize (200, 379);
    panel.setGrSlow (-3.0f);
    panel.setGrFast (-9.0f);
    panel.setCorrelation (0.5f);

    // The two bars end 30 pixels apart for a difference of 6 dB, which makes 5 pixels to a dB.
    EXPECT_EQ (seenAt (panel, 107, 57), glow (Glow::normal));
    EXPECT_EQ (seenAt (panel, 108, 57), background);
    EXPECT_EQ (seenAt (panel, 137, 79), glow (Glow::normal));
    EXPECT_EQ (seenAt (panel, 138, 79), background);

    EXPECT_EQ (seenAt (panel, 110, 30), glow (Glow::normal));
    EXPECT_EQ (seenAt (panel, 90, 30), background);
    EXPECT_EQ (seenAt (panel, 122, 30), background);
}

TEST_F (Drawing, TheOverDotBlinksAfterAnOver)
{
    LoudnessPanel panel (theme);
    panel.setSize (200, 379);
    const auto clean = takePicture (panel);

    panel.setTruePeakClean (false);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return ! looksTheSame (takePicture (panel), clean); }));
    // The second wait tells a blinking dot from one that merely stays lit.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return looksTheSame (takePicture (panel), clean); }));
}

TEST_F (Drawing, AButtonInvertsWhileHeldAndCanFlash)
{
    UtilityRow::PhosphorButton button (theme, "A");
    button.setSize (60, 28);
    const auto lit = glow (Glow::bright);

    for (const auto on : { false, true })
    {
        button.setToggleState (on, juce::dontSendNotification);
        button.setState (juce::Button::buttonDown);
        EXPECT_EQ (seenAt (button, 5, 5), on ? background : lit);
        button.setState (juce::Button::buttonNormal);
        EXPECT_EQ (seenAt (button, 5, 5), on ? lit : background);
    }

    button.setFlashing (true);
    // Reads the raw colour, since the flash shows in the alpha. The loop above has left the button
    // switched on and released.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return colourAt (button, 5, 5).getFloatAlpha() < 0.6f; }));

    button.setFlashing (false);
    EXPECT_EQ (seenAt (button, 5, 5), lit);
}

TEST_F (Drawing, TheLayoutsNameStandsClearOfTheTitleInBothSchemes)
{
    HeaderBar header (theme, {}, {});
    header.setSize (760, 34);

    for (const auto& [type, titleRight] :
         { std::pair { PhosphorThemeType::amber, 180 }, { PhosphorThemeType::green, 190 } })
    {
        theme.setType (type);
        header.setLayoutText ({});
        // Taken anew in each scheme, because the colours of the whole header change with it.
        const auto without = takePicture (header);
        header.setLayoutText ("MONO");
        const auto with = takePicture (header);

        EXPECT_FALSE (looksTheSame (with, without));
        EXPECT_TRUE (
            looksTheSame (with.getClippedImage ({ titleRight, 34 }), without.getClippedImage ({ titleRight, 34 })));
    }
}

TEST_F (Drawing, TheSkySliderLeavesRoomForItsTexts)
{
    SkyTauSlider sky (theme, 1.0f);
    sky.setSize (60, 100);
    EXPECT_EQ (Gestures::find<juce::Slider> (sky).getBounds(), juce::Rectangle (14, 2, 28, 82));

    // The slider ends at y = 84, so this area below it holds only the readout.
    const auto readout = [&sky] { return takePicture (sky).getClippedImage ({ 14, 86, 28, 14 }); };
    const auto atDefault = readout();
    sky.setValue (3.0f);
    EXPECT_FALSE (looksTheSame (readout(), atDefault));
}
} // namespace
