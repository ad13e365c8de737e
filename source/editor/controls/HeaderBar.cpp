/*
 * Lays out and paints the top row, and turns mouse events into help texts and callbacks. The menu
 * button and theme switch are not components but rectangles, computed afresh from the bar's size
 * and shared by painting, help and clicks, so what is drawn and what reacts stay together. The
 * brightness slider is a real child, with the sun and a frame painted around it. A chosen theme is
 * only reported; the bar shows whatever the theme object says at the next paint.
 */
#include "editor/controls/HeaderBar.h"

#include "editor/theme/PhosphorDrawing.h"

namespace
{
constexpr int sideMargin = 8, controlMargin = 6;
}

HeaderBar::HeaderBar (PhosphorTheme& themeToUse, std::function<void (PhosphorThemeType)> themeCallback,
                      std::function<void (float)> intensityCallback)
    : ThemedComponent (themeToUse),
      onThemeSelected (std::move (themeCallback)),
      onIntensityChanged (std::move (intensityCallback))
{
    intensitySlider.setTitle ("Brightness");
    intensitySlider.setRange (-1.0, 1.0, 0.01);
    // Set silently and before onValueChange is assigned, so building the bar reports no change of
    // brightness.
    intensitySlider.setValue (0.0, juce::dontSendNotification);
    intensitySlider.setDoubleClickReturnValue (true, 0.0);
    intensitySlider.setMouseClickGrabsKeyboardFocus (false);
    intensitySlider.onValueChange = [this]
    { juce::NullCheckedInvocation::invoke (onIntensityChanged, (float) intensitySlider.getValue()); };
    // The slider receives the mouse events over its own area, so the bar has to listen in to show
    // its help text. The destructor undoes this.
    intensitySlider.addMouseListener (this, false);
    addAndMakeVisible (intensitySlider);
}

HeaderBar::~HeaderBar()
{
    // An open menu is drawn with a look-and-feel that is about to go.
    if (menuIsOpen)
        juce::PopupMenu::dismissAllActiveMenus();

    intensitySlider.removeMouseListener (this);
}

void HeaderBar::setLayoutText (const juce::String& text)
{
    if (std::exchange (layoutText, text) != text)
        repaint();
}

void HeaderBar::setIntensityValue (float value)
{
    // Silent, so a value that is merely being shown isn't reported back as the user's choice.
    intensitySlider.setValue (value, juce::dontSendNotification);
}

//==============================================================================
juce::Rectangle<int> HeaderBar::getMenuButtonArea() const
{
    // The button is centred vertically and at least 12 high: a bar of height 20 would leave 8
    // between the margins, so the button takes 12 and starts at y 4.
    constexpr auto width = 26, minHeight = 12;
    const auto height = std::max (getHeight() - 2 * controlMargin, minHeight);
    return { getWidth() - sideMargin - width, (getHeight() - height) / 2, width, height };
}

juce::Rectangle<int> HeaderBar::getThemeSwitchArea() const
{
    constexpr auto width = 120, gapToMenuButton = 8;
    // Placed from the menu button leftwards: in a bar 700 wide the button starts at 666, so the
    // switch runs from 538 to 658.
    return { getMenuButtonArea().getX() - gapToMenuButton - width, controlMargin, width,
             getHeight() - 2 * controlMargin };
}

void HeaderBar::resized()
{
    // The lead-in keeps room for the sun and its frame. In a bar 700 wide the controls start at
    // 348 and the slider runs from 412 to 522, 16 pixels short of the theme switch. These widths
    // must change together with those in getThemeSwitchArea() and getMenuButtonArea().
    constexpr auto controlsWidth = 344, brightnessWidth = 174, leadInWidth = 64;

    auto controls = getLocalBounds().reduced (sideMargin, controlMargin).removeFromRight (controlsWidth);
    auto brightness = controls.removeFromLeft (brightnessWidth);
    brightness.removeFromLeft (leadInWidth);
    intensitySlider.setBounds (brightness);
}

//==============================================================================
void HeaderBar::paint (juce::Graphics& g)
{
    constexpr auto roomForSun = 35, sliderPadding = 2;

    g.fillAll (theme.getBackgroundColour());
    paintTitles (g);
    paintSun (g);
    // Only the left edge is moved out to take in the sun; the right edge stays by the slider.
    drawControlFrame (g, theme,
                      intensitySlider.getBounds()
                          .expanded (sliderPadding + 1, sliderPadding)
                          .withLeft (intensitySlider.getX() - roomForSun));
    drawTwoWaySwitch (g, theme, getThemeSwitchArea(), "GREEN", "AMBER", ! theme.isGreen());
    paintMenuButton (g);

    g.setColour (glow (Glow::faint));
    g.fillRect (getLocalBounds().removeFromBottom (1).toFloat());
}

void HeaderBar::paintTitles (juce::Graphics& g) const
{
    constexpr auto letterSpacing = 0.7f, dividerX = 106.0f, dividerReach = 10.0f;
    constexpr auto productX = 116, titleWidth = 90, nearestLayoutX = 185, layoutWidth = 80, wordGap = 5;
    const auto middle = (float) getHeight() / 2.0f;
    const auto left = juce::Justification::centredLeft;

    g.setColour (glow (Glow::dim));
    g.setFont (theme.getFont (10.0f));
    drawTrackedText (g, "VEXMOOR MODULAR", { sideMargin, 0, titleWidth, getHeight() }, letterSpacing, left);

    g.setColour (glow (Glow::faint));
    g.drawLine (dividerX, middle - dividerReach, dividerX, middle + dividerReach);

    const juce::String product ("Q38 LUMARO");
    const TextStyle productStyle { Glow::bright, 13.0f, left };
    drawText (g, product, { productX, 0, titleWidth, getHeight() }, productStyle);

    // The green scheme's face is the wider, and would run into the layout's name.
    const auto productWidth = juce::GlyphArrangement::getStringWidthInt (theme.getFont (productStyle.size), product);
    // The layout's name starts at 185 unless the product's name reaches too far: a text 70 wide
    // pushes it to 116 + 70 + 5 = 191.
    const auto layoutX = std::max (nearestLayoutX, productX + productWidth + wordGap);
    drawText (g, layoutText, { layoutX, 0, layoutWidth, getHeight() }, { Glow::dim, 10.0f, left });
}

void HeaderBar::paintSun (juce::Graphics& g) const
{
    constexpr auto numRays = 8;
    // All measures follow from the bar's height. The rays reach 0.44 of this size from the centre,
    // which lies 0.65 of it left of the slider, so the two don't touch.
    const auto size = 0.52f * (float) getHeight();
    const auto radius = 0.22f * size;
    const auto rayGap = 0.07f * size;
    const auto thickness = std::max (0.09f * size, 1.0f);
    const juce::Point centre ((float) intensitySlider.getX() - 0.65f * size, (float) getHeight() / 2.0f);

    g.setColour (glow (Glow::dim));
    g.drawEllipse (circleBounds (centre, radius), thickness);

    for (int ray = 0; ray < numRays; ++ray)
    {
        // Rays are 45 degrees apart, starting at twelve o'clock.
        const auto angle = juce::MathConstants<float>::twoPi * (float) ray / numRays;
        g.drawLine ({ centre.getPointOnCircumference (radius + rayGap, angle),
                      centre.getPointOnCircumference (2.0f * radius, angle) },
                    thickness);
    }
}

void HeaderBar::paintMenuButton (juce::Graphics& g) const
{
    drawControlFrame (g, theme, getMenuButtonArea());

    const auto bars = getMenuButtonArea().toFloat().reduced (6.5f, 0.0f);
    const auto barSpacing = 0.18f * bars.getHeight();
    g.setColour (glow (Glow::dim));

    for (const auto offset : { -barSpacing, 0.0f, barSpacing })
        g.drawLine (bars.getX(), bars.getCentreY() + offset, bars.getRight(), bars.getCentreY() + offset, 1.5f);
}

//==============================================================================
juce::String HeaderBar::getHelpTextAt (juce::Point<int> position) const
{
    const juce::Rectangle layoutZone (228, 0, 80, getHeight());

    if (getMenuButtonArea().contains (position))
        return u8"Open the menu — About, Manuals and the preset folder";

    if (getThemeSwitchArea().contains (position))
        return "Switch between P1 green and P3 amber phosphor themes";

    if (intensitySlider.getBounds().contains (position))
        return u8"Display brightness — adjust phosphor temperature";

    if (layoutText.isNotEmpty() && layoutZone.contains (position))
        return "Channel layout Lumaro is currently processing";

    return {};
}

void HeaderBar::mouseEnter (const juce::MouseEvent& event)
{
    // Events from the slider come in the slider's coordinates, so they are converted to the bar's
    // before the areas are tested. Where there is no text, the help already shown is left alone.
    if (const auto text = getHelpTextAt (event.getEventRelativeTo (this).getPosition()); text.isNotEmpty())
        showHelp (text);
}

void HeaderBar::mouseDown (const juce::MouseEvent& event)
{
    const auto position = event.getEventRelativeTo (this).getPosition();

    if (getMenuButtonArea().contains (position))
    {
        showMenu();
    }
    else if (const auto area = getThemeSwitchArea(); area.contains (position))
    {
        // The half that was pressed names the theme, rather than each press toggling it, so
        // pressing the active half reports nothing.
        const auto chosen = isInRightHalf (area, position) ? PhosphorThemeType::amber : PhosphorThemeType::green;

        if (chosen != theme.getType())
            juce::NullCheckedInvocation::invoke (onThemeSelected, chosen);
    }
}
