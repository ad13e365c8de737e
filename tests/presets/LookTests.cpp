/*
 * Checks the looks of the browser and of the toast by bounds and by the colour of single pixels,
 * which pins down a layout or an opacity without comparing whole pictures. The browser is looked
 * at closed, open, hovered and clicked. The toast stands alone, and its timers are called by hand,
 * so no real time has to pass.
 */
#include "BrowserTest.h"

#include "support/MessageLoop.h"

using namespace Gestures;
using Look = BrowserTest;

TEST_F (Look, ClosedItIsOnlyAHeaderAndLetsClicksThrough)
{
    buildWindow();
    const auto boundsOf = [&] (const char* text) { return findButton (*browser, text).getBounds().toString(); };

    // The strings read x, y, width, height. The parts of the header join without a gap: 102 + 18 =
    // 120 and 120 + 162 = 282.
    EXPECT_EQ (boundsOf ("Previous"), "102 0 18 26");
    EXPECT_EQ (boundsOf ("Default"), "120 0 162 26");
    EXPECT_EQ (boundsOf ("Next"), "282 0 18 26");
    // The browser covers this point but draws nothing there while closed, so the click has to
    // reach the window behind it.
    EXPECT_EQ (window.getComponentAt (300, 200), &window);
    EXPECT_TRUE (colourAt (*browser, 300, 200).isTransparent());

    click (browser->presetNameButton);
    EXPECT_EQ (boundsOf ("Close"), "390 297 78 26");
    EXPECT_EQ (list().getBounds().toString(), "187 31 280 258");
    EXPECT_FALSE (colourAt (*browser, 300, 200).isTransparent());

    // Leaves a panel open while closing, which must not go on catching clicks afterwards.
    clickButton ("Save as");
    clickButton ("Close");
    EXPECT_EQ (window.getComponentAt (300, 200), &window);
}

TEST_F (Look, AButtonFlashesAfterAClickAndFollowsTheTheme)
{
    theme.setType (PhosphorThemeType::green);
    openBrowser();
    auto& button = findButton (*browser, "Delete");
    const auto fill = [&] { return colourAt (button, 4, 13); };

    EXPECT_TRUE (fill().isTransparent());
    hover (button);
    EXPECT_NEAR (fill().getFloatAlpha(), 0.3f, 0.01f);

    // Stands in for the click: the toggle state is what makes the button flash.
    button.setToggleState (true, juce::sendNotificationSync);
    EXPECT_NEAR (fill().getFloatAlpha(), 0.85f, 0.01f);
    EXPECT_NEAR (fill().getHue(), theme.getColourForLevel (Glow::bright).getHue(), 0.01f);

    button.setEnabled (false);
    // A disabled button keeps its flash at 0.4 of the strength: 0.85 * 0.4 = 0.34. The flash must
    // still end by itself.
    EXPECT_NEAR (fill().getFloatAlpha(), 0.34f, 0.01f);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return ! button.getToggleState(); }));
}

TEST (Toast, FadesInHoldsAndFadesOut)
{
    ToastMessage toast;
    toast.setSize (300, 100);
    const auto opacity = [&] { return colourAt (toast, 150, 38).getFloatAlpha(); };

    toast.show ("Saved");

    // A tick changes the opacity by 0.16: two give 0.32, five give 0.8, the hold keeps that, four
    // ticks down leave 0.16 and the fifth leaves nothing.
    for (auto [timerId, ticks, expected] : { std::tuple { ToastMessage::fadeInTimerId, 2, 0.32f },
                                             { ToastMessage::fadeInTimerId, 3, 0.8f },
                                             { ToastMessage::holdTimerId, 1, 0.8f },
                                             { ToastMessage::fadeOutTimerId, 4, 0.16f },
                                             { ToastMessage::fadeOutTimerId, 1, 0.0f } })
    {
        // A stage runs only if the one before it has started its timer, so this also checks the
        // handover.
        ASSERT_TRUE (toast.isTimerRunning (timerId));

        for (int i = 0; i < ticks; ++i)
            toast.timerCallback (timerId);

        EXPECT_NEAR (opacity(), expected, 0.01f);
    }

    EXPECT_FALSE (toast.isTimerRunning (ToastMessage::fadeOutTimerId));
}
