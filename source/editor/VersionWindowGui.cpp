/*
 * Draws the About card and hides it on a click. The painted parts ask the theme for their colours
 * and fonts at each paint, but the link is a child component that keeps its own, so themeChanged()
 * hands it new ones before repainting. Sizes are fractions of the card's current size, and the
 * parent's shape decides whether the logo stands beside the text or above it.
 */
#include "editor/VersionWindowGui.h"

#include "editor/WebAddresses.h"
#include "engine/PluginProcessor.h"
#include "platform/Platform.h"

namespace
{
constexpr int referenceWidth = 480, referenceHeight = 250;

void strokeHexagon (juce::Graphics& g, juce::Point<float> centre, float radius, float thickness)
{
    juce::Path hexagon;
    hexagon.addPolygon (centre, 6, radius);
    g.strokePath (hexagon, juce::PathStrokeType (thickness));
}
} // namespace

void VersionWindowGui::SiteLink::clicked()
{
    // With an address that isn't well formed, the click does nothing.
    if (getURL().isWellFormed())
        Platform::openWebPage (getURL());
}

VersionWindowGui::VersionWindowGui (const PluginProcessor& processorToDescribe, PhosphorTheme& themeToUse)
    : ThemedComponent (themeToUse),
      processor (processorToDescribe),
      siteLink (juce::URL (siteAddress)),
      version (JucePlugin_VersionString),
      buildDate (__DATE__),
      copyrightYear (buildDate.getLastCharacters (4))
{
    applyThemeToLink();
    addAndMakeVisible (siteLink);

    // Leads to resized(), which gives the link its first bounds.
    setSize (referenceWidth, referenceHeight);
}

juce::String VersionWindowGui::getBodyText() const
{
    // Enough for "Windows", without its edition.
    constexpr auto systemNameLength = 7;

    const juce::StringArray paragraphs {
        juce::String (productName) + " v" + version,
        "Build date: " + buildDate,
        juce::String (u8"© ") + copyrightYear + " " + manufacturerName,
        processor.wrapperName + " plug-in for " + processor.operatingSystemName.substring (0, systemNameLength),
    };

    return paragraphs.joinIntoString ("\n\n");
}

void VersionWindowGui::themeChanged()
{
    applyThemeToLink();
    repaint();
}

void VersionWindowGui::applyThemeToLink()
{
    siteLink.setColour (juce::HyperlinkButton::textColourId, glow (Glow::normal));
    siteLink.setFont (theme.getFont (10.0f), false, juce::Justification::centred);
}

void VersionWindowGui::resized()
{
    const auto width = (double) getWidth(), height = (double) getHeight();

    // At the reference size of 480 by 250, the link is 432 by 15 with its centre at (240, 237).
    siteLink.setSize ((int) (0.9 * width), (int) (0.06 * height));
    siteLink.setCentrePosition (getWidth() / 2, (int) (0.95 * height));
}

void VersionWindowGui::paint (juce::Graphics& g)
{
    const auto card = getLocalBounds().toFloat();
    const auto logo = juce::Rectangle (0.3f * card.getWidth(), 0.3f * card.getWidth());

    paintCard (g);

    if (getParentWidth() > getParentHeight())
    {
        drawLogo (g, logo.withCentre (card.getRelativePoint (0.25f, 0.5f)));
        paintBody (g, getLocalBounds().removeFromRight (getWidth() / 2));
    }
    else
    {
        drawLogo (g, logo.withCentre (card.getRelativePoint (0.5f, 0.15f)));
        paintBody (g, getLocalBounds().removeFromBottom ((int) (0.8f * card.getHeight())));
    }
}

void VersionWindowGui::paintCard (juce::Graphics& g) const
{
    const auto card = getLocalBounds().toFloat();
    const auto cornerSize = 0.02f * card.getWidth();

    g.setColour (theme.getBackgroundColour());
    g.fillRoundedRectangle (card, cornerSize);
    g.setColour (glow (Glow::faint));
    // Drawn one pixel inside the edge, as a stroke spreads to both sides of its path and would
    // otherwise be clipped.
    g.drawRoundedRectangle (card.reduced (1.0f), cornerSize, 1.0f);
}

void VersionWindowGui::drawLogo (juce::Graphics& g, juce::Rectangle<float> box) const
{
    const auto centre = box.getCentre();
    // Slightly less than half the box, which leaves room for the outer hexagon's stroke.
    const auto radius = 0.45f * std::min (box.getWidth(), box.getHeight());

    // A line across the logo, with its top and height in radii.
    const auto line = [&] (float top, float height)
    { return (juce::Rectangle (-1.0f, top, 2.0f, height) * radius + centre).toNearestInt(); };

    g.setColour (glow (Glow::normal));
    strokeHexagon (g, centre, radius, 1.5f);
    g.setColour (glow (Glow::soft));
    strokeHexagon (g, centre, 0.78f * radius, 1.0f);

    // The first line is centred on the hexagon (-0.4 + 0.8 / 2 = 0), the second 0.3 radii below
    // its centre (0.15 + 0.3 / 2).
    drawText (g, "Q38", line (-0.4f, 0.8f), { Glow::bright, 0.55f * radius });
    drawText (g, "LUMARO", line (0.15f, 0.3f), { Glow::dim, 0.2f * radius });
}

void VersionWindowGui::paintBody (juce::Graphics& g, juce::Rectangle<int> area) const
{
    constexpr auto maxLines = 10;
    constexpr auto noSqueezing = 1.0f;

    g.setColour (glow (Glow::normal));
    // The text grows with the card: size 12 at a height of 250, 24 at 500.
    g.setFont (theme.getFont (12.0f * (float) getHeight() / referenceHeight));
    // Four paragraphs with blank lines between them take seven lines, within the limit of ten.
    g.drawFittedText (getBodyText(), area, juce::Justification::centred, maxLines, noSqueezing);
}

void VersionWindowGui::mouseDown (const juce::MouseEvent& event)
{
    if (siteLink.getBounds().contains (event.getPosition()))
        return;

    // In this order, because the editor looks at the flag as soon as it hears that the card is hidden.
    shown = false;
    setVisible (false);
}
