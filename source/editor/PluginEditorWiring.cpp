/*
 * Connects the components to the processor, the theme and the preferences. The constructor calls
 * the install functions once, and they hand out callbacks that reach back into the editor. User
 * actions travel from a component to the processor or the theme, and some are stored as
 * preferences too; readings travel the other way when a meter pulls them. The loudness panel's
 * pull also serves the rest of the window: it updates the layout, the window's size, the Match
 * switch and the knobs.
 */
#include "editor/PluginEditor.h"
#include "engine/PluginProcessor.h"

void PluginEditor::installHelpCallbacks()
{
    const HelpCallback showHelp = [this] (const juce::String& text) { setHelpText (text); };

    headerBar.onHelpText = showHelp;
    meteringRegion.setHelpCallback (showHelp);
    controlsRow.setHelpCallback (showHelp);
    utilityRow.onHelpText = showHelp;
}

void PluginEditor::installControlCallbacks()
{
    headerBar.onAbout = [this] { openAboutOverlay(); };
    headerBar.onOpenUserGuide = [this] (int menuId) { openUserGuide (menuId); };
    headerBar.onOpenPresetFolder = openPresetFolder;
    headerBar.onOpenPresetBrowser = [this] { togglePresetBrowser(); };

    // A copy of the header's callback, which must therefore have been assigned already.
    utilityRow.onOpenPresetBrowser = headerBar.onOpenPresetBrowser;
    utilityRow.onSkyTauChanged = [this] (float seconds) { changeSkyTau (seconds); };
}

// Callbacks named "on" carry a user's action to the processor. Those named "pull" are called by a
// meter that wants fresh values, so the editor needs no timer of its own.
void PluginEditor::installMeterCallbacks()
{
    auto& input = meteringRegion.inputMeter;
    input.onResetHold = [this] (bool second) { processor.meter.resetInputPeakHold (second ? 1 : 0); };
    input.pullLevels = [this] (InputMeter& bars)
    {
        bars.setLevels (processor.inputLevelDb[0], processor.inputLevelDb[1]);
        bars.setPeakHolds (processor.meter.inputPeakDb[0], processor.meter.inputPeakDb[1]);
    };

    auto& strip = meteringRegion.grStrip;
    // Kept with the plug-in's state, not the preferences, so restoreStripRange() reads it again
    // whenever the state is replaced.
    strip.onRangeChanged = [this] (int db) { processor.setExtraState (db, ExtraKeys::grStripMaxRange); };
    strip.pullSample = [this]
    {
        // One read supplies both values, so the two belong together.
        const auto reduction = processor.readGainReduction();
        return GRStrip::GRSample { reduction.sustainedDb, reduction.peakDb };
    };

    auto& loudness = meteringRegion.loudnessPanel;
    loudness.onReset = [this] (LoudnessPanel::ResetTarget target) { resetReading (target); };
    loudness.onReference51Changed = [this] (bool use51) { processor.setMeterReference51 (use51); };
    loudness.pullReadings = [this] (LoudnessPanel& panel) { updateLoudnessPanel (panel); };
}

//==============================================================================
void PluginEditor::setHelpText (const juce::String& text)
{
    tooltipStrip.setText (text);
}

void PluginEditor::changeTheme (PhosphorThemeType type)
{
    theme.setType (type);
    preferences.setThemeType (type);
    // Takes no argument and works from the theme it was built with, so the theme must have changed
    // first. The preset browser is handed the theme instead.
    lookAndFeel.applyTheme();
    presetManager.applyTheme (theme);

    // The rows repaint themselves, but not the background between them.
    repaint();
}

void PluginEditor::changeBrightness (float offset)
{
    theme.setIntensityOffset (offset);
    preferences.setIntensityOffset (offset);
    lookAndFeel.applyTheme();
}

void PluginEditor::changeSkyTau (float seconds)
{
    // Stored for the next window as well as applied now; restorePreferences() reads it back.
    preferences.setSkyTau (seconds);
    processor.setSkyReferenceTime (seconds);
}

void PluginEditor::togglePresetBrowser()
{
    // Brings the browser in front of its siblings without taking the keyboard focus. The click
    // then goes through the browser's own button, so every way of opening it behaves alike.
    presetManager.toFront (false);
    presetManager.presetNameButton.triggerClick();
}

//==============================================================================
void PluginEditor::updateLoudnessPanel (LoudnessPanel& panel)
{
    // The layout comes first, so that the readings meet a panel that already suits the current
    // channels.
    showLayout (panel);
    showReadings (panel);
    switchMatchOffAfterReset();
    updateKnobs();
}

// The constructor calls this too. It asks the processor afresh each time, so a channel layout that
// changes while the window is open is picked up at the next pull.
void PluginEditor::showLayout (LoudnessPanel& panel)
{
    const auto name = processor.getChannelLayoutName();

    headerBar.setLayoutText (name);
    panel.setLayout (name, name == Readouts::stereoLayoutName, processor.hasLfeChannel());
    panel.setReference51 (processor.layoutBeyond51, processor.meterReference51);
    applySizeRule();
}

void PluginEditor::showReadings (LoudnessPanel& panel) const
{
    const auto& meter = processor.meter;

    panel.setIntegrated (meter.integratedLufs);
    panel.setShortTerm (meter.shortTermLufs);
    panel.setMomentary (meter.momentaryLufs);
    panel.setLoudnessRange (meter.loudnessRangeLu);
    panel.setPlr (meter.peakToLoudnessRatio());
    panel.setCorrelation (meter.correlation);

    panel.setPeakOut (meter.samplePeakDb);
    panel.setTrimPeak (meter.trimPeakDb);
    panel.setTruePeakMax (meter.truePeakDbtp);
    panel.setTruePeakOut (meter.truePeak51Db);
    // Inverted: the meter flags an over, while the panel wants to know that there was none.
    panel.setTruePeakClean (! meter.truePeakOver);

    if (processor.hasLfeChannel())
        panel.setLfePeak (meter.lfePeakDb);

    // The meter tells how much was taken away. The panel shows changes, so that a cut reads as negative.
    panel.setGrSlow (-meter.grStabiliserDb);
    panel.setGrFast (-meter.grGripHoldDb);
    panel.setGrMax (-meter.grTotalMaxDb);
    panel.setMatchDelta (-meter.integratedDifference());
}

// The exchange clears the flag as it reads it, so one reset switches Match off once. A user who
// turns Match on again afterwards isn't overruled by the next pull.
void PluginEditor::switchMatchOffAfterReset()
{
    // The loudness that Match was compensating for has been forgotten.
    if (! processor.meter.integratedResetPending.exchange (false))
        return;

    // JUCE parameter values run from 0 to 1, so a switch is on above 0.5. The host is told only
    // when there is something to switch off.
    if (auto* match = processor.parameters.getParameter (ParameterIds::match); match->getValue() > 0.5f)
        match->setValueNotifyingHost (0.0f);
}

void PluginEditor::updateKnobs()
{
    // Loaded once, so that the checks and the value passed on concern the same number even if the
    // tempo changes meanwhile.
    const auto tempo = processor.hostTempoBpm.load();

    // Zero, negative, infinite and NaN tempos count as no tempo: 120 is passed on, 0 becomes an
    // empty optional.
    controlsRow.foresightKnob.setHostTempo (std::isfinite (tempo) && tempo > 0.0 ? std::optional (tempo)
                                                                                 : std::nullopt);
    controlsRow.gainKnob.setHighlighted (processor.gainReductionActive);
}

void PluginEditor::resetReading (LoudnessPanel::ResetTarget target)
{
    using Target = LoudnessPanel::ResetTarget;
    auto& meter = processor.meter;

    // With no default case, a compiler can warn when a new target isn't handled here.
    switch (target)
    {
        case Target::truePeak:
            meter.resetTruePeak();
            // The over mark goes with the maximum; left set, it would make showReadings() report
            // the fresh reading as not clean.
            meter.resetTruePeakOver();
            break;

        case Target::samplePeak: meter.resetSamplePeak(); break;
        case Target::lfePeak: meter.resetLfePeak(); break;
        case Target::trimPeak: meter.resetTrimPeak(); break;
        case Target::gainReductionMax: meter.resetGainReductionMax(); break;
        case Target::integrated: meter.requestResetIntegrated(); break;
        case Target::loudnessRange: meter.requestResetLoudnessRangeHistory(); break;
        case Target::truePeak51: meter.resetTruePeak51(); break;
        case Target::all: meter.requestResetAllReadings(); break;
    }
}
