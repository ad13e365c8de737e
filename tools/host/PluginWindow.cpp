/*
 * Plays a recording round and round through the plug-in on a background thread while its editor is
 * on screen. The constructor starts that thread last, and the destructor ends it before removing
 * the editor. Closing the window merely stops the message loop; whoever runs that loop then
 * destroys the window.
 */
#include "host/PluginWindow.h"

#include "host/Failure.h"

PluginWindow::PluginWindow (HostedPlugin& hosted, const Recording& recordingToLoop)
    : DocumentWindow (hosted.getInstance().getName(), juce::Colours::black, closeButton),
      Thread ("Audio"),
      plugin (hosted.getInstance()),
      recording (recordingToLoop)
{
    auto* editor = plugin.createEditorIfNeeded();

    if (editor == nullptr)
        fail ("the plug-in has no window");

    setUsingNativeTitleBar (true);
    setContentOwned (editor, true);
    centreWithSize (getWidth(), getHeight());
    setVisible (true);
    startThread();
}

PluginWindow::~PluginWindow()
{
    // A negative timeout waits as long as it takes, since run() still uses the plug-in and
    // recording.
    stopThread (-1);
    clearContentComponent();
}

void PluginWindow::closeButtonPressed()
{
    juce::MessageManager::getInstance()->stopDispatchLoop();
}

void PluginWindow::run()
{
    const auto& audio = recording.audio;
    juce::AudioBuffer<double> block;
    juce::MidiBuffer midi;
    auto dueMilliseconds = juce::Time::getMillisecondCounterHiRes();

    // The last block of a pass may be shorter, which brings start exactly back to zero.
    for (int start = 0; ! threadShouldExit(); start = (start + block.getNumSamples()) % audio.getNumSamples())
    {
        const auto length = std::min (HostedPlugin::blockSize, audio.getNumSamples() - start);
        block.setSize (audio.getNumChannels(), length, false, false, true);

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            block.copyFrom (channel, 0, audio, channel, start, length);

        plugin.processBlock (block, midi);

        // Adding to a running due time, not to the present, keeps delays from accumulating: 480
        // samples at 48 kHz add 10 ms, and a late block shortens the next wait.
        dueMilliseconds += 1000.0 * length / recording.sampleRate;
        wait (std::max (0.0, dueMilliseconds - juce::Time::getMillisecondCounterHiRes()));
    }
}
