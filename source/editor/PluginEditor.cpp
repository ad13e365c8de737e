/*
 * Builds the window, lays it out and switches to the About overlay and back. The rows are placed
 * in design units, 780 wide, and a transform scales them to the window, while the preset browser
 * is sized from the window itself. The channel layout decides the design height: when that
 * changes, applySizeRule() sets new limits and a new size, and resized() then places everything
 * again. Under the overlay the rows are hidden and paint() draws a blurred picture of them, until
 * componentVisibilityChanged() brings them back.
 */
#include "editor/PluginEditor.h"

#include "engine/PluginProcessor.h"

namespace
{
// The rows are laid out in a design space of this width, and scaled from there to the window.
constexpr int designWidth = 780;
constexpr int smallestDesignHeight = 555;
constexpr double minScale = 0.7, maxScale = 2.0;

/** Makes room for the loudness panel's rows that only some layouts have. */
int getDesignHeight (const PluginProcessor& processor)
{
    const std::array extraRows { processor.getChannelLayoutName() == Readouts::stereoLayoutName,
                                 processor.hasLfeChannel(), processor.layoutBeyond51.load() };

    // Counts the conditions that hold: a layout beyond 5.1 with an LFE channel meets two, which
    // adds two row heights to the 555.
    return smallestDesignHeight + LoudnessRows::rowHeight * (int) std::ranges::count (extraRows, true);
}

juce::Rectangle<int> getAboutBounds()
{
    constexpr auto width = 546, height = 284;
    // In design units, 117 from the left edge. The smallest height is used on purpose of position:
    // extra loudness rows don't move the overlay.
    return juce::Rectangle (designWidth, smallestDesignHeight).withSizeKeepingCentre (width, height);
}

juce::Rectangle<int> getPresetBrowserBounds (int windowWidth, int windowHeight)
{
    const auto width = (int) (0.6 * windowWidth), height = (int) (0.56 * windowHeight);
    // In window pixels, without a transform: a window of 780 by 555 gives 468 by 310 at x 140, y
    // 12.
    return { (int) (0.45 * (windowWidth - width)), (int) (0.05 * (windowHeight - height)), width, height };
}
} // namespace

PluginEditor::PluginEditor (PluginProcessor& owner)
    : AudioProcessorEditor (owner),
      processor (owner),
      headerBar (theme, std::bind_front (&PluginEditor::changeTheme, this),
                 std::bind_front (&PluginEditor::changeBrightness, this)),
      controlsRow (theme, processor.parameters),
      utilityRow (theme, processor.parameters, abStore),
      trimAttachment (processor.parameters, ParameterIds::trim, meteringRegion.loudnessPanel.trimKnob)
{
    presetManager.reloadDefaultPresetForAax();

    installLookAndFeel();
    restorePreferences();
    presetManager.applyTheme (theme);
    addChildren();

    installHelpCallbacks();
    installControlCallbacks();
    installMeterCallbacks();
    restoreStripRange();
    processor.stateReplaced.addChangeListener (this);

    // Under AAX the state may just have been replaced, and B must start as what the user sees.
    abStore.captureToBothSlots();

    setResizable (true, true);
    // Gives the window its first size by way of applySizeRule(), and so lays out the children,
    // which must have been added by now. JUCE expects an editor to have its size when its
    // constructor ends.
    showLayout (meteringRegion.loudnessPanel);
}

PluginEditor::~PluginEditor()
{
    // The processor lives longer than the window and would otherwise call a listener that is gone.
    processor.stateReplaced.removeChangeListener (this);
    aboutWindow.removeComponentListener (this);
    // The look-and-feel is a member, destroyed before the base component, which must let go of it
    // first.
    setLookAndFeel (nullptr);
}

void PluginEditor::installLookAndFeel()
{
    // JUCE takes the face for menus and labels from the default look-and-feel alone. That one holds
    // its own reference to the typeface, which may therefore outlive this window.
    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (theme.getTypeface());
    setLookAndFeel (&lookAndFeel);
}

void PluginEditor::restorePreferences()
{
    theme.setType (preferences.isGreenTheme() ? PhosphorThemeType::green : PhosphorThemeType::amber);
    theme.setIntensityOffset (preferences.getIntensityOffset());
    // Read back from the theme, so that the header shows the offset that is really in force.
    headerBar.setIntensityValue (theme.getIntensityOffset());

    utilityRow.setSkyTauValue (preferences.getSkyTau());
    processor.setSkyReferenceTime (preferences.getSkyTau());
}

void PluginEditor::restoreStripRange()
{
    // An absent value reads as -1, which gives the narrowest range.
    meteringRegion.grStrip.setMaxRangeDb ((int) processor.getExtraStateValue (ExtraKeys::grStripMaxRange));
}

std::array<juce::Component*, 5> PluginEditor::getRows()
{
    return { &headerBar, &meteringRegion, &controlsRow, &utilityRow, &tooltipStrip };
}

void PluginEditor::addChildren()
{
    setOpaque (true);

    for (auto* row : getRows())
        addAndMakeVisible (row);

    // Added without being shown; openAboutOverlay() makes it visible.
    addChildComponent (aboutWindow);
    aboutWindow.addComponentListener (this);
    // Added after the rows, so that it lies in front of them.
    addAndMakeVisible (presetManager);
}

//==============================================================================
void PluginEditor::applySizeRule()
{
    const auto scaled = [] (int length, double scale) { return juce::roundToInt (scale * length); };

    // Runs at every update of the loudness panel, so it leaves early while the height is
    // unchanged. The exchange stores the new height at the same time, which layOutRows() needs
    // once setSize() leads to it. The initial 0 lets the first call through.
    if (const auto height = getDesignHeight (processor); std::exchange (designHeight, height) == height)
        return;

    // A window that is open already keeps the width that the user gave it.
    const auto width = getWidth() > 0 ? getWidth() : designWidth;

    getConstrainer()->setFixedAspectRatio ((double) designWidth / designHeight);
    setResizeLimits (scaled (designWidth, minScale), scaled (designHeight, minScale), scaled (designWidth, maxScale),
                     scaled (designHeight, maxScale));
    // The height follows from the width: 1,560 wide is a scale of 2, so 555 design units become
    // 1,110 pixels.
    setSize (width, scaled (designHeight, (double) width / designWidth));
}

void PluginEditor::resized()
{
    // Taken from the width alone, as the fixed aspect ratio makes the height match. A width of
    // 1,170 gives 1.5.
    const auto toWindow = juce::AffineTransform::scale ((float) getWidth() / designWidth);

    layOutRows();

    for (auto* row : getRows())
        row->setTransform (toWindow);

    aboutWindow.setBounds (getAboutBounds());
    aboutWindow.setTransform (toWindow);
    presetManager.setBounds (getPresetBrowserBounds (getWidth(), getHeight()));
}

void PluginEditor::layOutRows()
{
    constexpr auto topMargin = 8, sideMargin = 10, bottomMargin = 6, gap = 4;
    constexpr auto headerHeight = 34, controlsHeight = 84, utilityHeight = 30, tooltipHeight = 22;

    auto area = juce::BorderSize (topMargin, sideMargin, bottomMargin, sideMargin)
                    .subtractedFrom (juce::Rectangle (designWidth, designHeight));

    headerBar.setBounds (area.removeFromTop (headerHeight));
    tooltipStrip.setBounds (area.removeFromBottom (tooltipHeight));
    area.removeFromBottom (gap / 2);
    utilityRow.setBounds (area.removeFromBottom (utilityHeight));
    area.removeFromBottom (gap);
    controlsRow.setBounds (area.removeFromBottom (controlsHeight));
    // Gets whatever the fixed rows leave, so extra loudness rows go entirely to it. At the
    // smallest design height that is 357 of 555 units.
    meteringRegion.setBounds (area.reduced (0, gap));
}

void PluginEditor::paint (juce::Graphics& g)
{
    g.fillAll (theme.getBackgroundColour());

    if (aboutWindow.shown && backdrop.isValid())
    {
        // Stretched, because the window may have changed its size since the picture was taken.
        g.drawImage (backdrop, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
        g.fillAll (juce::Colour (0xff232323).withAlpha (0.2f));
    }
}

//==============================================================================
void PluginEditor::openAboutOverlay()
{
    // The picture needs the rows still visible, and paint() must not yet be drawing an earlier
    // backdrop.
    captureBackdrop();
    setMainViewVisible (false);

    // Set before setVisible(), which calls componentVisibilityChanged(): with the flag still false
    // and the header hidden, that would bring the rows straight back.
    aboutWindow.shown = true;
    aboutWindow.setVisible (true);
    aboutWindow.toFront (true);
    repaint();
}

void PluginEditor::captureBackdrop()
{
    constexpr auto kernelSize = 7;
    constexpr auto blurRadius = 3.0f;

    const auto snapshot = createComponentSnapshot (getLocalBounds());
    // JUCE images share their pixels when assigned. The blur reads neighbouring pixels from the
    // snapshot while it writes, so it needs a real copy as its target.
    backdrop = snapshot.createCopy();

    juce::ImageConvolutionKernel blur (kernelSize);
    blur.createGaussianBlur (blurRadius);
    blur.applyToImage (backdrop, snapshot, getLocalBounds());
}

void PluginEditor::setMainViewVisible (bool shouldShow)
{
    for (auto* row : getRows())
        row->setVisible (shouldShow);

    presetManager.setVisible (shouldShow);
}

void PluginEditor::componentVisibilityChanged (juce::Component& component)
{
    // Opening is ruled out by the flag, and the header's visibility stands for all the rows, so
    // they are restored once per closing.
    if (&component == &aboutWindow && ! aboutWindow.shown && ! headerBar.isVisible())
    {
        setMainViewVisible (true);
        repaint();
    }
}
