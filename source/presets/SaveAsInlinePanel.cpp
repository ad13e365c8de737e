#include "presets/SaveAsInlinePanel.h"

#include "presets/BrowserStyle.h"

KPresetManager::SaveAsInlinePanel::SaveAsInlinePanel()
{
    editor.setLookAndFeel (&editorLookAndFeel);
    editor.setSelectAllWhenFocused (true);
    editor.setTextToShowWhenEmpty ("Preset name", juce::Colours::grey);
    editor.onReturnKey = [this] { confirm(); };
    editor.onEscapeKey = [this] { cancel(); };
    addAndMakeVisible (editor);
}

KPresetManager::SaveAsInlinePanel::~SaveAsInlinePanel()
{
    editor.setLookAndFeel (nullptr);
}

void KPresetManager::SaveAsInlinePanel::showWithText (const juce::String& text)
{
    editor.setText (text, false);
    editor.selectAll();
    showInFront();

    if (isShowing())
        editor.grabKeyboardFocus();
}

void KPresetManager::SaveAsInlinePanel::setTheme (const PhosphorTheme* newTheme)
{
    InlinePanel::setTheme (newTheme);
    editor.applyFontToAllText (getEditorFont());
}

void KPresetManager::SaveAsInlinePanel::resized()
{
    InlinePanel::resized();
    editor.applyFontToAllText (getEditorFont());
    editor.setBounds (getShare (0.2f, 0.2f, 0.6f, 0.2f));
}

void KPresetManager::SaveAsInlinePanel::confirmed()
{
    juce::NullCheckedInvocation::invoke (onSave, editor.getText());
}

juce::Font KPresetManager::SaveAsInlinePanel::getEditorFont() const
{
    return BrowserStyle::getFont (theme, 0.15f * (float) getHeight());
}
