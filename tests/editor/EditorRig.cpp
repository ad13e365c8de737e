/*
 * Opens the processor's real editor for a test and keeps its meters still between calls of tick().
 * To do so, reopen() stops the timers inside the metering region once the editor exists, then
 * ticks once so that the meters have readings from the start.
 */
#include "editor/EditorRig.h"

EditorRig::EditorRig (const juce::AudioChannelSet& layout, juce::AudioProcessor::WrapperType wrapperType)
    : ProcessorRig (layout, wrapperType)
{
    reopen();
}

EditorRig::~EditorRig()
{
    close();
}

void EditorRig::reopen()
{
    close();
    editor.reset (processor.createEditorIfNeeded());

    for (auto* timer : Gestures::findAll<juce::Timer> (find<MeteringRegion>()))
        timer->stopTimer();

    Gestures::openWindow (*editor);
    tick();
}

void EditorRig::close()
{
    // The processor has to forget its active editor before that is deleted, or
    // createEditorIfNeeded() would return the dead one.
    if (editor != nullptr)
        processor.editorBeingDeleted (editor.get());

    editor.reset();
}

void EditorRig::tick()
{
    for (auto* timer : Gestures::findAll<juce::Timer> (find<MeteringRegion>()))
        timer->timerCallback();
}

Gestures::Spot EditorRig::spotOn (LoudnessRow row) const
{
    auto& panel = find<LoudnessPanel>();
    return { panel, { 100, panel.rowY (row) + LoudnessRows::rowHeight / 2 } };
}

bool looksTheSame (const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    // Catches a larger b that agrees with a wherever the two overlap.
    return a.getBounds() == b.getBounds();
}

std::vector<juce::DialogWindow*> findMessageWindows()
{
    std::vector<juce::DialogWindow*> found;

    for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
        if (auto* window = dynamic_cast<juce::DialogWindow*> (juce::TopLevelWindow::getTopLevelWindow (i)))
            found.push_back (window);

    return found;
}
