#pragma once

#include "engine/ProductFiles.h"
#include "presets/KPresetManager.h"
#include "presets/SaveAsInlinePanel.h"
#include "presets/WarningInlinePanel.h"
#include "support/Gestures.h"
#include "support/Pictures.h"
#include "support/ProcessorRig.h"

#include <gmock/gmock.h>

using Gestures::Message;
using Gestures::takeMessageBox;
using Names = std::vector<std::string>;

/** A browser in a window of its own, over a real preset folder. Presets are told apart by their Gain. */
class BrowserTest : public testing::Test
{
protected:
    void TearDown() override;

    // The disk. Paths are in UTF-8 and below the preset root, and those of presets have no extension.
    juce::File folder (const std::string& path) const;
    juce::File preset (const std::string& path) const;
    void addFolders (const Names& paths) const;
    juce::File addPreset (const std::string& path, float gainDb = 1.0f) const;
    Names presetsOnDisk() const;
    static Names namesInRecycleBin();
    static float gainIn (const juce::File&);

    /** Builds the window anew, as when a host closes and opens it, with the body closed or open. */
    void buildWindow();
    void openBrowser();

    // What the user sees.
    KTreeView& tree() const { return Gestures::find<KTreeView> (*browser); }
    KListBox& list() const { return Gestures::find<KListBox> (*browser); }
    Names listed() const;
    Names treeRows() const;
    std::string selectedPreset() const;
    std::string selectedFolder() const;
    std::string shownName() const { return browser->presetNameButton.getButtonText().toStdString(); }
    InlinePanel* frontPanel() const;
    std::string question() const;

    /** These scroll to the row first. */
    Gestures::Spot presetRow (const std::string& name, bool onStar = false) const;
    Gestures::Spot folderRow (const std::string& path) const;
    Gestures::Spot favouritesRow() const { return rowOf (*tree().getItemOnRow (0)); }
    Gestures::Spot rowOf (const KTreeViewItem&) const;
    KTreeViewItem& item (const std::string& path) const;

    // What the user does.
    void clickButton (const juce::String& text) const { Gestures::click (Gestures::findButton (*browser, text)); }
    void pressKey (int keyCode, juce::ModifierKeys modifiers = {}) const;
    bool pressControlS() const { return Gestures::pressKey (*browser, 's', juce::ModifierKeys::ctrlModifier); }
    void confirm() const;
    void enterName (const std::string& name) const;
    void saveAs (const std::string& name) const;
    void renameTo (const std::string& name) const;

    float gain() const { return rig.get (ParameterIds::gain); }
    std::string recordedName() const;

    ProcessorRig rig;
    const juce::File root = getPresetRootFolder();
    PhosphorTheme theme;
    juce::Component window;
    std::unique_ptr<KPresetManager> browser;
};

/** While one of these lives, nothing in a folder can be added, renamed or removed. Root steps down for that long. */
class LockedFolder
{
public:
    explicit LockedFolder (juce::File);
    ~LockedFolder();

private:
    const juce::File folder;
    const bool wasRoot;
};
