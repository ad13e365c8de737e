#pragma once

#include "editor/ABSlotStore.h"
#include "editor/PreferencesStore.h"
#include "editor/VersionWindowGui.h"
#include "editor/controls/ControlsRow.h"
#include "editor/controls/HeaderBar.h"
#include "editor/controls/TooltipStrip.h"
#include "editor/controls/UtilityRow.h"
#include "editor/meters/MeteringRegion.h"
#include "editor/theme/PhosphorLookAndFeel.h"
#include "presets/KPresetManager.h"

class PluginProcessor;

/** The plug-in's window. It owns every component, and is all that stands between them and the processor.

    Its jobs have a source file each: PluginEditor.cpp (building, layout and the About overlay),
    PluginEditorWiring.cpp (what the components ask for and are told) and PluginEditorDocuments.cpp.
*/
class PluginEditor final : public juce::AudioProcessorEditor,
                           private juce::ComponentListener,
                           private juce::ChangeListener
{
public:
    explicit PluginEditor (PluginProcessor&);
    ~PluginEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void installLookAndFeel();
    void restorePreferences();
    void restoreStripRange();
    void changeListenerCallback (juce::ChangeBroadcaster*) override { restoreStripRange(); }
    void addChildren();
    void applySizeRule();
    void layOutRows();
    std::array<juce::Component*, 5> getRows();

    void openAboutOverlay();
    void captureBackdrop();
    void setMainViewVisible (bool);
    void componentVisibilityChanged (juce::Component&) override;

    void installHelpCallbacks();
    void installControlCallbacks();
    void installMeterCallbacks();
    void setHelpText (const juce::String&);
    void changeTheme (PhosphorThemeType);
    void changeBrightness (float);
    void changeSkyTau (float seconds);
    void togglePresetBrowser();
    void updateLoudnessPanel (LoudnessPanel&);
    void showLayout (LoudnessPanel&);
    void showReadings (LoudnessPanel&) const;
    void switchMatchOffAfterReset();
    void updateKnobs();
    void resetReading (LoudnessPanel::ResetTarget);

    static std::array<juce::File, 6> buildUserGuidePaths();
    void openUserGuide (int menuId) const;
    void showUserGuideMissing() const;
    static void openPresetFolder();

    PluginProcessor& processor;
    PhosphorTheme theme;
    PhosphorLookAndFeel lookAndFeel { theme };
    PreferencesStore preferences;
    ABSlotStore abStore { processor };

    // Outlives the components that write to it: closing an open menu sends a last mouseEnter to the one below.
    TooltipStrip tooltipStrip { theme };
    HeaderBar headerBar;
    MeteringRegion meteringRegion { theme };
    ControlsRow controlsRow;
    UtilityRow utilityRow;
    VersionWindowGui aboutWindow { processor, theme };
    KPresetManager presetManager { processor };
    juce::AudioProcessorValueTreeState::SliderAttachment trimAttachment;

    juce::Image backdrop;
    const std::array<juce::File, 6> userGuideFiles { buildUserGuidePaths() };

    /** Follows the channel layout. 0 until the window has its first size. */
    int designHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginEditor)
};
