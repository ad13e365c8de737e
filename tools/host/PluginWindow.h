#pragma once

#include "host/AudioFiles.h"
#include "host/HostedPlugin.h"

/** Shows the plug-in's window, and loops a recording through it in real time. Nothing is sent to a sound card. */
class PluginWindow final : public juce::DocumentWindow, private juce::Thread
{
public:
    PluginWindow (HostedPlugin&, const Recording&);
    ~PluginWindow() override;

private:
    void closeButtonPressed() override;
    void run() override;

    juce::AudioPluginInstance& plugin;
    const Recording& recording;
};
