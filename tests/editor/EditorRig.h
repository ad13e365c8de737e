#pragma once

#include "editor/PluginEditor.h"
#include "support/Gestures.h"
#include "support/Pictures.h"
#include "support/ProcessorRig.h"

/** A real processor with its real window open on the desktop. */
class EditorRig : public ProcessorRig
{
public:
    explicit EditorRig (const juce::AudioChannelSet& layout = juce::AudioChannelSet::stereo(),
                        juce::AudioProcessor::WrapperType = juce::AudioProcessor::wrapperType_VST3);
    ~EditorRig();

    /** Closes the window if it is open, and opens a new one. Its meters move only when tick() is called. */
    void reopen();
    void close();

    /** One tick of each meter's timer. */
    void tick();

    template <typename Type>
    Type& find() const
    {
        return Gestures::find<Type> (*editor);
    }

    Gestures::Spot spotOn (LoudnessRow) const;
    Gestures::Spot spotOnHeader (int x, int y = 17) const { return { find<HeaderBar>(), { x, y } }; }

    const LoudnessPanel::Readings& readings() const { return find<LoudnessPanel>().getReadings(); }
    juce::String helpLine() const { return find<TooltipStrip>().getText(); }

    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

// Places on the header.
inline constexpr int greenSwitchX = 657, amberSwitchX = 658, menuButtonX = 738;

bool looksTheSame (const juce::Image&, const juce::Image&);

/** The window of a missing-guide message, for each one that is open. */
std::vector<juce::DialogWindow*> findMessageWindows();

namespace juce
{
inline void PrintTo (const Colour& colour, std::ostream* stream)
{
    *stream << colour.toString();
}

template <typename Number>
void PrintTo (const Rectangle<Number>& area, std::ostream* stream)
{
    *stream << area.toString();
}
} // namespace juce
