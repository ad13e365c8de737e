/*
 * Checks the editor window's geometry and behaviour: its size for each kind of channel layout, the
 * places of its parts, scaling, the preset browser, and how much gets repainted. Most tests build
 * an EditorRig, act on it with gestures or ticks, and compare bounds, pixels or state. Bounds from
 * getBounds are in unscaled units relative to the parent, while getBoundsInParent includes the
 * scaling, so the expected numbers differ between the two. The repaint tests hang a log on the
 * editor in place of its cached image and look at the areas it gathers.
 */
#include "editor/EditorRig.h"
#include "engine/ProductFiles.h"

#include <gtest/gtest.h>

using namespace Gestures;

namespace
{
using Set = juce::AudioChannelSet;
using Box = juce::Rectangle<int>;

/** Notes which parts of a component have been asked to repaint. */
class RepaintLog final : public juce::CachedComponentImage
{
public:
    /** The component owns the log. */
    static RepaintLog& attachTo (juce::Component& component)
    {
        auto* log = new RepaintLog (component);
        component.setCachedComponentImage (log);
        // Setting the cached image asks for a repaint itself, which must not count. Attaching
        // again to the same component deletes the earlier log, and references into it die with it.
        log->areas.clear();
        return *log;
    }

    juce::RectangleList<int> areas;

private:
    explicit RepaintLog (juce::Component& component) : owner (component) {}

    // With a cached image set, JUCE leaves the painting to it, so the component must be drawn from
    // here.
    void paint (juce::Graphics& g) override { owner.paintEntireComponent (g, false); }
    void releaseResources() override {}
    // A repaint of the whole component is noted as its full bounds, so both kinds end up in the
    // same list.
    bool invalidateAll() override { return invalidate (owner.getLocalBounds()); }

    bool invalidate (const Box& area) override
    {
        areas.add (area);
        // Returning true lets the repaint travel on to the window as usual. With false it would
        // end here.
        return true;
    }

    juce::Component& owner;
};

TEST (Window, TakesItsSizeAndRowsFromTheChannelLayout)
{
    // The smallest size is 0.7 of the normal one and the largest twice it: 780 gives 546 and 1560,
    // and 577 gives 404 (from 403.9). For mono, 388.5 becomes 388.
    for (const auto& [layout, name, height, minHeight, trimY] :
         { std::tuple { Set::mono(), "MONO", 555, 388, 96 },
           { Set::stereo(), "STEREO", 577, 404, 118 },
           { Set::create5point1(), "5.1", 577, 404, 118 },
           { Set::create7point1point4(), "7.1.4", 599, 419, 118 } })
    {
        SCOPED_TRACE (name);
        EditorRig rig (layout);
        const auto& limits = *rig.editor->getConstrainer();

        EXPECT_EQ (rig.editor->getLocalBounds(), Box (780, height));
        EXPECT_EQ (Box (limits.getMinimumWidth(), limits.getMinimumHeight()), Box (546, minHeight));
        EXPECT_EQ (Box (limits.getMaximumWidth(), limits.getMaximumHeight()), Box (1560, 2 * height));

        EXPECT_EQ (rig.find<HeaderBar>().getLayoutText(), name);
        // What the rows don't use goes to the meters: 577 - 198 = 379 in stereo and 401 in 7.1.4.
        EXPECT_EQ (rig.find<MeteringRegion>().getBounds(), Box (10, 46, 760, height - 198));
        EXPECT_EQ (rig.find<ControlsRow>().getBounds(), Box (10, height - 148, 760, 84));
        EXPECT_EQ (rig.find<UtilityRow>().getBounds(), Box (10, height - 60, 760, 30));
        EXPECT_EQ (rig.find<TooltipStrip>().getBounds(), Box (10, height - 28, 760, 22));
        EXPECT_EQ (rig.find<LoudnessPanel>().trimKnob.getBounds(), Box (4, trimY, 40, 40));
    }
}

TEST (Window, FollowsTheChannelLayoutBeforeItIsPrepared)
{
    PluginProcessor processor;
    const auto setLayout = [&] (const Set& layout) { return processor.setBusesLayout ({ { layout }, { layout } }); };

    processor.setExtraState (true, ExtraKeys::meterReference51);
    ASSERT_TRUE (setLayout (Set::create7point1point4()));

    // The editor is built directly on a processor that has not been prepared, so the layout and
    // the 5.1 reference must come from the processor's settings rather than from running audio.
    PluginEditor editor (processor);
    auto& panel = find<LoudnessPanel> (editor);
    EXPECT_EQ (editor.getLocalBounds(), Box (780, 599));
    EXPECT_TRUE (panel.getReadings().reference51On);

    // This is a scale of 1.5, since 1170 / 780 = 1.5 and 599 * 1.5 = 898.5.
    editor.setSize (1170, 899);

    // The width stays and the height follows the layout: 555 * 1.5 = 832.5 gives 832 for mono, and
    // 898.5 gives 898 for 7.1.
    for (const auto& [layout, height] : { std::pair { Set::mono(), 832 }, { Set::create7point1(), 898 } })
    {
        ASSERT_TRUE (setLayout (layout));
        // The panel's timer is what notices a new layout. Calling it by hand spares the test from
        // waiting.
        panel.timerCallback();

        EXPECT_EQ (editor.getLocalBounds(), Box (1170, height));
        EXPECT_EQ (panel.getHeight() - panel.rowY (LoudnessRow::reset), 37);
    }
}

TEST (Window, ControlsSitInTheirPlaces)
{
    EditorRig rig;
    auto& grip = rig.find<ControlsRow>().gripKnob;
    auto& utility = rig.find<UtilityRow>();

    // Each box is relative to the component's own parent. The strip and the loudness panel share
    // the region's width of 760: 88 + 464 leaves a gap of 8 before 560, and 560 + 200 reaches the
    // edge.
    for (const auto& [component, bounds] :
         { std::pair<juce::Component*, Box> { &rig.find<HeaderBar>(), { 10, 8, 760, 34 } },
           { &find<juce::Slider> (rig.find<HeaderBar>()), { 472, 6, 110, 22 } },
           { &rig.find<GRStrip>(), { 88, 0, 464, 379 } },
           { &rig.find<LoudnessPanel>(), { 560, 0, 200, 379 } },
           { &grip, { 252, 0, 126, 84 } },
           { &find<juce::Slider> (grip), { 33, 0, 59, 59 } },
           { &utility.aButton, { 7, 1, 26, 28 } },
           { &utility.copyButton, { 67, 1, 48, 28 } },
           { &utility.matchButton, { 585, 1, 88, 28 } },
           { &utility.bypassButton, { 681, 1, 78, 28 } },
           { &rig.find<VersionWindowGui>(), { 117, 135, 546, 284 } } })
        EXPECT_EQ (component->getBounds(), bounds);
}

TEST (Window, KeepsItsShapeAndScalesItsRowsWhenTheCornerIsDragged)
{
    EditorRig rig;
    auto& corner = rig.find<juce::ResizableCornerComponent>();

    // The drag aims far below the smallest size, so the window must stop there.
    drag ({ corner, { 14, 14 } }, { *rig.editor, { 100, 100 } });
    EXPECT_EQ (rig.editor->getLocalBounds(), Box (546, 404));

    rig.editor->setBoundsConstrained (rig.editor->getBounds().withWidth (3000));
    EXPECT_EQ (rig.editor->getLocalBounds(), Box (1560, 1154));
    // At twice the size the unscaled box (10, 429, 760, 84) doubles in all four numbers.
    EXPECT_EQ (rig.find<ControlsRow>().getBoundsInParent(), Box (20, 858, 1520, 168));
    EXPECT_EQ (rig.find<VersionWindowGui>().getBoundsInParent(), Box (234, 270, 1092, 568));
}

TEST (Window, ThePresetBrowserLiesOverTheMetersInWindowPixels)
{
    EditorRig rig;
    auto& browser = rig.find<KPresetManager>();
    const auto& markers = rig.find<GRStrip>().getMarkers();

    rig.editor->setSize (1170, 866);
    EXPECT_EQ (browser.getBoundsInParent(), Box (210, 19, 702, 484));

    // This spot lies over the gain reduction strip, where a click that gets through adds a marker.
    // The marker count therefore tells who received the click.
    const Spot underTheBrowser (browser, { 400, 300 });
    click (underTheBrowser);
    EXPECT_EQ (markers.size(), 1u) << "closed, it lets clicks through";

    click (browser.presetNameButton);
    ASSERT_TRUE (browser.isBrowserVisible());
    click (underTheBrowser);
    EXPECT_EQ (markers.size(), 1u);

    // The same callback that opens the browser also closes it when it is already open.
    rig.find<HeaderBar>().onOpenPresetBrowser();
    settle();
    EXPECT_FALSE (browser.isBrowserVisible());
}

TEST (Window, UnderAaxLoadsTheDefaultPresetOnlyIntoAFreshState)
{
    {
        // The preset must be on disk before the editor opens. The author lives only in this scope,
        // so the file alone carries the gain over.
        ProcessorRig author;
        author.set (ParameterIds::gain, 5.0f);
        ASSERT_TRUE (writePresetFile (getPresetRootFolder().getChildFile ("Default.Q38Preset"), author.saveState()));
    }

    EditorRig rig (Set::stereo(), juce::AudioProcessor::wrapperType_AAX);
    EXPECT_NEAR (rig.get (ParameterIds::gain), 5.0f, 1.0e-4);
    EXPECT_EQ (rig.find<KPresetManager>().presetNameButton.getButtonText(), "Default");

    click (rig.find<UtilityRow>().bButton);
    EXPECT_NEAR (rig.get (ParameterIds::gain), 5.0f, 1.0e-4) << "B starts from the preset too";

    // The state now holds a choice of the user's own, so opening the window again must not load
    // the preset over it.
    rig.set (ParameterIds::gain, -2.0f);
    rig.reopen();
    EXPECT_NEAR (rig.get (ParameterIds::gain), -2.0f, 1.0e-4);
}

TEST (Window, MeterTicksRepaintNothingButTheMeters)
{
    EditorRig rig;
    rig.playTone (-20.0, 0.1);
    rig.tick();

    // 780 is the unscaled size. 1000 gives a scale that is no whole number, so scaled edges fall
    // between pixels.
    for (const auto width : { 780, 1000 })
    {
        rig.editor->setSize (width, width * 577 / 780);
        // The log is attached after the resize, whose own repaints would otherwise be counted. A
        // new one is needed in each pass.
        auto& repainted = RepaintLog::attachTo (*rig.editor).areas;

        rig.playTone (-10.0, 0.1);
        rig.tick();
        EXPECT_FALSE (repainted.isEmpty());

        // The extra pixel allows for scaled areas being rounded outwards. Whatever is left
        // afterwards was asked for outside the meters.
        repainted.subtract (rig.find<MeteringRegion>().getBoundsInParent().expanded (1));
        EXPECT_TRUE (repainted.isEmpty()) << repainted.getBounds().toString();
    }
}

TEST (Window, ANewSchemeRepaintsAllOfIt)
{
    EditorRig rig;
    const auto& repainted = RepaintLog::attachTo (*rig.editor).areas;

    click (rig.spotOnHeader (greenSwitchX));
    EXPECT_TRUE (repainted.containsRectangle (rig.editor->getLocalBounds()));
}

TEST (Window, IsUntouchedByAnotherOpeningAndClosing)
{
    EditorRig rig;
    const auto before = takePicture (rig.find<MeteringRegion>());

    {
        EditorRig other;
        click (other.spotOnHeader (greenSwitchX));
        // Taking the picture makes the second window really paint in green before it closes, so
        // any drawing state shared between windows would show up in the first.
        takePicture (*other.editor);
    }

    EXPECT_TRUE (looksTheSame (takePicture (rig.find<MeteringRegion>()), before));
}
} // namespace
