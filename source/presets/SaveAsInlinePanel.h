#pragma once

#include "presets/InlinePanel.h"
#include "presets/KPresetManager.h"
#include "presets/TreeEditorLAF.h"

/** Asks for a name. Checking it is the owner's job. */
class KPresetManager::SaveAsInlinePanel final : public InlinePanel
{
public:
    SaveAsInlinePanel();
    ~SaveAsInlinePanel() override;

    /** Shows the panel with the text selected, ready to be typed over. */
    void showWithText (const juce::String& text);

    void setTheme (const PhosphorTheme*) override;
    void resized() override;

    std::function<void (juce::String)> onSave;

private:
    void confirmed() override;
    juce::Font getEditorFont() const;

    TreeEditorLAF editorLookAndFeel;
    juce::TextEditor editor;
};
