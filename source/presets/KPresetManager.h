#pragma once

#include "engine/SettingsFile.h"
#include "presets/BrowserButton.h"
#include "presets/FocusKeeper.h"
#include "presets/KListBox.h"
#include "presets/KListBoxModel.h"
#include "presets/ToastMessage.h"
#include "presets/tree/KTreeView.h"
#include "presets/tree/LookAndFeel_KTree.h"

class InlinePanel;
class PluginProcessor;
struct Warning;

/** The preset browser: a header with the current preset's name between Previous and Next, and below it a body that
    opens to show the folder tree, the list of presets and what can be done to them. Message thread only.

    Its jobs have a source file each: KPresetManager.cpp (wiring and timers), KPresetManagerLayout.cpp (layout and
    painting), KPresetManagerNavigation.cpp (tree, list and keys), KPresetManagerPresets.cpp (loading and saving) and
    KPresetManagerEditing.cpp (renaming, deleting and new folders).
*/
class KPresetManager final : public juce::Component,
                             public juce::DragAndDropContainer,
                             public juce::MultiTimer,
                             private juce::ChangeListener
{
public:
    class SaveAsInlinePanel;
    class WarningInlinePanel;

    explicit KPresetManager (PluginProcessor&);
    ~KPresetManager() override;

    /** The theme must outlive the browser. */
    void applyTheme (PhosphorTheme&);

    /** Opens or closes the body. The header always shows. */
    void setBrowserVisible (bool);
    bool isBrowserVisible() const { return closeButton.isVisible(); }

    /** Takes the current preset from the processor's state, after something else has replaced that. */
    void refreshCurrentPresetName();

    /** Under AAX, an instance that nothing has touched yet starts from the Default preset. */
    void reloadDefaultPresetForAax();

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void timerCallback (int timerId) override;

    /** Shows the current preset's name. A click opens or closes the body. */
    BrowserButton presetNameButton;

private:
    static constexpr int repaintMarkTimerId = 0, watchEditsTimerId = 3;

    void setUpTree();
    void setUpList();
    void setUpButtons();
    void setUpPanels();
    void addButton (BrowserButton&, std::function<void()> action);
    void watchForEdits();
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    std::array<BrowserButton*, 6> getBottomRow();
    std::array<InlinePanel*, 5> getPanels() const;

    void placeHeaderButton (int designX, int designWidth, BrowserButton&);
    void placePanes();
    void placeBottomRow();
    void layOutItem (KTreeViewItem&) const;
    int getRowHeight() const;
    juce::Rectangle<float> getModifiedMarkArea() const;

    void revealCurrentPreset();
    void navigateTo (const juce::File& preset);
    void rebuildTree (const juce::String& pathToSelect);
    void selectFolder (const juce::String& path);
    void showWhatIsOnDisk();
    void listFolder (const juce::File& folder, const juce::File& presetToSelect = {});
    void listFavourites (const juce::File& presetToSelect = {});
    void listAgain (const juce::File& presetToSelect = {});
    void showRows (const juce::File& presetToSelect);
    void onSelectionChanged();
    void selectPreset (const juce::File&);
    juce::File getSelectedPreset() const;
    bool handleTreeKey (const juce::KeyPress&);
    bool handleListKey (const juce::KeyPress&);
    void enterList();
    void leaveList();
    void loadRow (int row);

    bool loadPresetFile (const juce::File&);
    void loadPresetAtOffset (int offset);
    void stepPreset (int direction);
    void confirmOverwrite();
    void overwriteSelectedPreset();
    void toggleSaveAsPanel();
    void savePresetAs (const juce::String& typed);
    bool writeCurrentState (const juce::File&);
    void setCurrentPreset (const juce::File&);
    void recordCurrentPreset (const juce::File&);
    void showCurrentPreset (const juce::File&);
    void clearModifiedState();
    void followState();
    std::optional<juce::File> getRecordedPreset() const;

    juce::File getEditTarget() const;
    bool warnIfVanished (const Warning& ofPreset, const Warning& ofFolder);
    void withdrawQuestions();
    void requestRename();
    void showRenamePanel();
    void toggleRenamePanel (const juce::String& text);
    void renameSelected (const juce::String& typed);
    void renameFolder (const juce::File&, const juce::String& name);
    void renamePreset (const juce::File&, const juce::String& name);
    void requestDelete();
    void deleteSelected();
    void createNewFolder();

    PluginProcessor& processor;
    const juce::File presetRoot;
    juce::String currentPresetPath;

    /** The revision of the processor's state that the name, the selection and the dot are those of. */
    int shownRevision = 0;

    /** The unreadable preset that Previous or Next last came to, from which they go on. */
    juce::File steppedOnto;

    const PhosphorTheme* theme = nullptr;
    ToastMessage toast;
    FocusKeeper focusKeeper { *this };
    SettingsFile presetsFile;

    LookAndFeel_KTree treeLookAndFeel;
    KTreeView tree;
    KListBoxModel listModel;
    KListBox fileList { "File List" };

    BrowserButton previousButton { LAFs::ButtonLAF::leftChevron, "Previous" };
    BrowserButton nextButton { LAFs::ButtonLAF::rightChevron, "Next" };
    BrowserButton newFolderButton { "New Folder" }, saveButton { "Save" }, saveAsButton { "Save as" },
        renameButton { "Rename" }, deleteButton { "Delete" }, closeButton { "Close" };

    const std::unique_ptr<WarningInlinePanel> overwritePanel, deletePanel, renameRefusalPanel;
    const std::unique_ptr<SaveAsInlinePanel> saveAsPanel, renamePanel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KPresetManager)
};
