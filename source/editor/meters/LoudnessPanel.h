/*
 * Declares the panel as a cache of readings with a view on top. On each tick pullReadings is
 * called with the panel, its target calls the setters, and the repaint that follows draws whatever
 * they left in readings. LoudnessRows holds the geometry that painting and mouse handling share,
 * so that what is drawn and what is clicked stay in step. RowInfo ties each row to its label, help
 * text and reset, and requests leave through the callbacks.
 */
#pragma once

#include "editor/Readouts.h"
#include "editor/meters/CorrelationState.h"
#include "editor/meters/LoudnessRows.h"
#include "editor/theme/ThemedComponent.h"
#include "editor/theme/TrimKnobLookAndFeel.h"

/** The column of output readings, with the trim knob, the resets and the 5.1 reference switch.
    What each row says and does is in LoudnessPanelRows.cpp, and the drawing in LoudnessPanelPainting.cpp.
*/
class LoudnessPanel final : public ThemedComponent, public juce::Timer
{
public:
    using Row = LoudnessRow;

    // What a click asks the owner to clear. The panel keeps only copies of the figures, so a
    // cleared value shows once the owner has set it again. TP MAX sends truePeak and TP OUT sends
    // truePeak51, so the two are cleared separately.
    enum class ResetTarget
    {
        truePeak,
        samplePeak,
        lfePeak,
        trimPeak,
        gainReductionMax,
        integrated,
        loudnessRange,
        truePeak51,
        all
    };

    // The last values set, in the state they have before any pull: levels at silence, no gain
    // change, and channels fully in phase.
    struct Readings
    {
        float integratedLufs = silenceDb, shortTermLufs = silenceDb, momentaryLufs = silenceDb;
        float peakOutDb = silenceDb, lfePeakDb = silenceDb, trimPeakDb = silenceDb;
        float truePeakMaxDb = silenceDb, truePeakOutDb = silenceDb;
        float loudnessRangeLu = 0.0f, plrDb = 0.0f;

        /** Changes of gain: 0 or less. */
        float grSlowDb = 0.0f, grFastDb = 0.0f, grMaxDb = 0.0f;

        /** Output minus input, or NaN until both have been measured. */
        float matchDeltaDb = std::numeric_limits<float>::quiet_NaN();

        float correlation = 1.0f;
        CorrelationState correlationState = CorrelationState::normal;
        // truePeakClean turns false when the owner reports an over, which makes the dot beside TP
        // MAX blink.
        bool truePeakClean = true, reference51On = false;
    };

    explicit LoudnessPanel (PhosphorTheme&);
    ~LoudnessPanel() override;

    //==============================================================================
    // For pullReadings to call. The panel repaints after it.

    void setIntegrated (float lufs) noexcept { readings.integratedLufs = lufs; }
    void setShortTerm (float lufs) noexcept { readings.shortTermLufs = lufs; }
    void setMomentary (float lufs) noexcept { readings.momentaryLufs = lufs; }
    void setLoudnessRange (float lu) noexcept { readings.loudnessRangeLu = lu; }
    void setMatchDelta (float db) noexcept { readings.matchDeltaDb = db; }
    void setPeakOut (float db) noexcept { readings.peakOutDb = db; }
    void setLfePeak (float db) noexcept { readings.lfePeakDb = db; }
    void setTrimPeak (float db) noexcept { readings.trimPeakDb = db; }
    void setTruePeakMax (float db) noexcept { readings.truePeakMaxDb = db; }
    void setTruePeakOut (float db) noexcept { readings.truePeakOutDb = db; }
    void setTruePeakClean (bool clean) noexcept { readings.truePeakClean = clean; }
    void setPlr (float db) noexcept { readings.plrDb = db; }
    void setGrSlow (float db) noexcept { readings.grSlowDb = db; }
    void setGrFast (float db) noexcept { readings.grFastDb = db; }
    void setGrMax (float db) noexcept { readings.grMaxDb = db; }
    // Call this once for each new measurement, as it also steps correlationState on from its last
    // value.
    void setCorrelation (float) noexcept;
    // Cheap to call on every pull: it returns at once unless something has changed.
    void setLayout (const juce::String& name, bool isStereo, bool hasLfe);
    void setReference51 (bool available, bool on);

    // Shows what was last set, including changes that a click made ahead of the next pull.
    const Readings& getReadings() const noexcept { return readings; }

    //==============================================================================
    int rowY (Row row) const noexcept { return rows.rowY (row); }
    Row rowAt (int y) const noexcept { return rows.rowAt (y); }

    /** Empty when the layout has no such switch. */
    juce::Rectangle<int> getReferenceSwitchBounds() const;

    static bool isClickableRow (Row);
    static juce::String getRowHelpText (Row);

    //==============================================================================
    void timerCallback() override;
    void themeChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    // The callbacks may be left empty, as they are checked before each call.
    std::function<void (LoudnessPanel&)> pullReadings;
    std::function<void (ResetTarget)> onReset;
    // Called only when a click really changes the side.
    std::function<void (bool use51)> onReference51Changed;

    /** The owner attaches this to its parameter. */
    juce::Slider trimKnob { juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox };

private:
    // One entry of the row table. Text is UTF-8, as labels and help contain characters beyond
    // ASCII. The last two fields have defaults, so that a row without a reset can leave them out.
    struct RowInfo
    {
        const char8_t* label;
        const char8_t* helpText;
        // Empty for a row that a click doesn't reset.
        std::optional<ResetTarget> resets = {};
        double flashMs = 0.0;
    };

    // Kept free at both sides of every row: a panel 200 wide has rows from 4 to 196.
    static constexpr int margin = 4;

    static const RowInfo& getRowInfo (Row);
    juce::Rectangle<int> getRowArea (Row) const;
    void setHoverRow (Row);
    // The row must not be Row::none, whose value of -1 can't index flashUntilMs.
    void resetRow (Row, ResetTarget);
    void clickReferenceSwitch (juce::Point<int>);
    bool isFlashing (Row) const;

    void measureLabels();
    void paintOutputRows (juce::Graphics&) const;
    void paintReductionRows (juce::Graphics&) const;
    void paintTrimRows (juce::Graphics&) const;
    void paintLoudnessRows (juce::Graphics&) const;
    void paintLabel (juce::Graphics&, Row, int indent = 0) const;
    void paintValueRow (juce::Graphics&, Row, float value, const TextStyle&, int indent = 0) const;
    void paintCorrelationRow (juce::Graphics&) const;
    void paintCorrelationScale (juce::Graphics&, juce::Point<float> centre) const;
    void paintReductionBar (juce::Graphics&, Row, float db) const;
    void paintOverDot (juce::Graphics&) const;
    void paintResetPill (juce::Graphics&) const;
    void paintSolidSeparator (juce::Graphics&, Row below) const;
    void paintDashedSeparator (juce::Graphics&, Row below) const;

    static const TextStyle labelStyle, valueStyle;

    // Uses the theme held by the base class, which is constructed before the members.
    TrimKnobLookAndFeel trimLookAndFeel { theme };
    Readings readings;
    // Starts as stereo without LFE, in line with the initial layoutName.
    LoudnessRows rows;
    juce::String layoutName { Readouts::stereoLayoutName };

    // For each row, the time on the high-resolution millisecond counter at which its flash ends.
    // The initial 0 is long past, so nothing flashes at the start.
    std::array<double, LoudnessRows::numRows> flashUntilMs {};
    // Follows the mouse, and is Row::none when it is outside the panel or on no row.
    Row hoverRow = Row::none;
    // True from a press on the reset row until the button is released.
    bool resetPressed = false;
    // Depends on the theme's font, so it must be measured again when the theme changes.
    float truePeakLabelWidth = 0.0f;
};
