#pragma once

#include "editor/theme/ThemedComponent.h"

class PluginProcessor;

/** The About card: logo, version and a link to the maker's site. A click anywhere else on it hides it. */
class VersionWindowGui final : public ThemedComponent
{
public:
    VersionWindowGui (const PluginProcessor&, PhosphorTheme&);

    juce::String getBodyText() const;

    void themeChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

    /** Set by whoever opens the card, and cleared by the click that closes it. */
    bool shown = false;

private:
    /** Opens its page through the platform layer. */
    struct SiteLink final : public juce::HyperlinkButton
    {
        explicit SiteLink (const juce::URL& site) : HyperlinkButton (site.getDomain(), site) {}

        void clicked() override;
    };

    void applyThemeToLink();
    void paintCard (juce::Graphics&) const;
    void drawLogo (juce::Graphics&, juce::Rectangle<float> box) const;
    void paintBody (juce::Graphics&, juce::Rectangle<int> area) const;

    const PluginProcessor& processor;
    SiteLink siteLink;
    const juce::String version, buildDate, copyrightYear;
};
