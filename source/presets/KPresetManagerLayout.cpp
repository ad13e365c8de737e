/*
 * Places the browser's children as shares of its own size, and paints what lies behind and over
 * them. In resized the header goes first, because the panes, the bottom row and the modified mark
 * take their measure from the height it gives presetNameButton. The backdrop and the outline need
 * an open body, while the mark depends on the processor alone and so shows on a closed browser
 * too.
 */
#include "engine/PluginProcessor.h"
#include "presets/InlinePanel.h"
#include "presets/KPresetManager.h"

using BrowserStyle::share;

void KPresetManager::resized()
{
    placeHeaderButton (170, 30, previousButton);
    placeHeaderButton (200, 270, presetNameButton);
    placeHeaderButton (470, 30, nextButton);
    placePanes();
    placeBottomRow();

    for (auto* panel : getPanels())
        panel->setBounds (share (0.1f, getWidth()), share (0.3f, getHeight()), share (0.8f, getWidth()),
                          share (0.4f, getHeight()));
}

void KPresetManager::placeHeaderButton (int designX, int designWidth, BrowserButton& button)
{
    constexpr auto designPanelWidth = 780, designPanelHeight = 265, designButtonHeight = 22;

    // Multiplying before dividing loses less to integer rounding. At 1560 by 530, a design x of
    // 170 and width of 30 become 340 and 60, and the height is 44.
    button.setBounds (designX * getWidth() / designPanelWidth, 0, designWidth * getWidth() / designPanelWidth,
                      designButtonHeight * getHeight() / designPanelHeight);
}

void KPresetManager::placePanes()
{
    const auto buttonHeight = presetNameButton.getHeight();
    const auto top = share (1.2f, buttonHeight);
    // With a header of 22 in a height of 265 this gives 210, so panes that start at about 26 end
    // short of the bottom row at 243.
    const auto height = (int) ((float) getHeight() - 2.5f * (float) buttonHeight);

    tree.setBounds (0, top, share (0.4f, getWidth()), height);
    tree.setIndentSize (share (0.03f, getWidth()));
    tree.updateVisibleItems();

    fileList.setBounds (tree.getRight(), top, share (0.6f, getWidth()), height);
    fileList.setRowHeight (getRowHeight());
}

void KPresetManager::placeBottomRow()
{
    const auto buttons = getBottomRow();
    const auto numButtons = (int) buttons.size();
    const auto height = presetNameButton.getHeight();

    // Each left edge comes from the full width, so rounding doesn't add up: at 785 the sixth
    // button starts at 654, not at 5 * 130 = 650.
    for (int i = 0; i < numButtons; ++i)
        buttons[(size_t) i]->setBounds (i * getWidth() / numButtons, getHeight() - height, getWidth() / numButtons,
                                        height);
}

void KPresetManager::layOutItem (KTreeViewItem& item) const
{
    item.itemHeight = getRowHeight();
    item.itemWidth = std::max (1, tree.getWidth() - item.getIndentX());
}

int KPresetManager::getRowHeight() const
{
    return std::max (1, share (0.06f, getHeight()));
}

juce::Rectangle<float> KPresetManager::getModifiedMarkArea() const
{
    const auto diameter = (float) presetNameButton.getHeight() / 2.5f;
    return presetNameButton.getBounds().toFloat().withSize (diameter, diameter);
}

void KPresetManager::paint (juce::Graphics& g)
{
    constexpr auto dimLevel = 0.7f;

    if (! isBrowserVisible())
        return;

    g.setColour (juce::Colours::black.withAlpha (dimLevel));
    // withY moves the rectangle without shortening it, and the part below the component is
    // clipped.
    g.fillRect (getLocalBounds().withY (share (0.1f, getHeight())));
}

void KPresetManager::paintOverChildren (juce::Graphics& g)
{
    constexpr juce::uint8 outlineAlpha = 178;
    const auto colour = BrowserStyle::getLineColour (theme);

    if (isBrowserVisible())
    {
        g.setColour (colour.withAlpha (outlineAlpha));
        g.drawRect (getLocalBounds().withY (presetNameButton.getHeight()));
    }

    if (processor.modifiedMark != 0)
    {
        g.setColour (colour);
        g.fillEllipse (getModifiedMarkArea());
    }
}
