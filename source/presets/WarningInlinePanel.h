#pragma once

#include "presets/InlinePanel.h"
#include "presets/KPresetManager.h"

/** Asks a question or, with the confirm button alone, tells why something can't be done. */
class KPresetManager::WarningInlinePanel final : public InlinePanel
{
public:
    void setInfoOnly (bool infoOnly);
    void showMessage (juce::String text);

    void paint (juce::Graphics&) override;

    std::function<void()> onSave;

private:
    void confirmed() override;

    juce::String message;
};
