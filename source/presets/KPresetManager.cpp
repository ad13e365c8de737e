/*
 * Builds the preset browser, with its folder tree, preset list, buttons and pop-up panels, and
 * ties them to the methods of one component through callbacks. The constructor sets up the parts,
 * hides all but the previous, name and next buttons, and then takes up the processor's present
 * state. Later changes of that state arrive through a change listener, which follows them if their
 * revision isn't the one shown. Two timers, told apart by their ids, repaint the modified mark and
 * delay the watch for edits.
 */
#include "presets/KPresetManager.h"

#include "engine/PluginProcessor.h"
#include "engine/ProductFiles.h"
#include "presets/SaveAsInlinePanel.h"
#include "presets/WarningInlinePanel.h"

namespace
{
constexpr auto repaintMarkIntervalMs = 500, watchEditsDelayMs = 1000, saveFavouritesDelayMs = 200;
} // namespace

KPresetManager::KPresetManager (PluginProcessor& owner)
    : processor (owner),
      presetRoot (getPresetRootFolder()),
      presetsFile (getSettingsFile ("_Presets"), saveFavouritesDelayMs),
      overwritePanel (std::make_unique<WarningInlinePanel>()),
      deletePanel (std::make_unique<WarningInlinePanel>()),
      renameRefusalPanel (std::make_unique<WarningInlinePanel>()),
      saveAsPanel (std::make_unique<SaveAsInlinePanel>()),
      renamePanel (std::make_unique<SaveAsInlinePanel>())
{
    // Done before setUpTree() builds the tree from this folder, which may not exist yet at a first
    // start. An existing folder is left as it is.
    presetRoot.createDirectory();

    setUpList();
    setUpTree();
    setUpButtons();
    setUpPanels();

    setWantsKeyboardFocus (true);
    // Clicks between the children pass through to whatever lies behind, while the children still
    // get their own. Otherwise the component would block its whole area even with the browser
    // closed.
    setInterceptsMouseClicks (false, true);
    setBrowserVisible (false);

    processor.stateReplaced.addChangeListener (this);
    // A listener hears only of later changes, so the present state is fetched once by hand.
    followState();
    startTimer (repaintMarkTimerId, repaintMarkIntervalMs);
}

KPresetManager::~KPresetManager()
{
    // The broadcaster keeps a plain pointer to its listener. The processor has to outlive this
    // component, as it is used here.
    processor.stateReplaced.removeChangeListener (this);

    // Losing its rows changes the list's selection, which must no longer reach the panels.
    listModel.onSelectionChanged = nullptr;
    fileList.setModel (nullptr);
    // JUCE wants no component to be using a look-and-feel when that is destroyed.
    tree.setLookAndFeel (nullptr);

    // A dropped row fades out in a window of its own, which crashes JUCE if it is still there when we are unloaded.
    juce::Desktop::getInstance().getAnimator().cancelAllAnimations (true);
}

void KPresetManager::setUpTree()
{
    tree.setLookAndFeel (&treeLookAndFeel);
    tree.setColour (KTreeView::backgroundColourId, juce::Colours::black.withAlpha (0.9f));
    tree.setDefaultOpenness (true);
    tree.setRootItemVisible (false);
    tree.onKey = [this] (const juce::KeyPress& key) { return handleTreeKey (key); };
    tree.onLayOutItem = [this] (KTreeViewItem& item) { layOutItem (item); };
    // Unlike addAndMakeVisible(), this leaves the tree hidden until setBrowserVisible() shows it.
    addChildComponent (tree);

    rebuildTree (presetRoot.getFullPathName());
}

void KPresetManager::setUpList()
{
    listModel.listBox = &fileList;
    // Has to be set before loadFavourites(), which finds no favourites without it.
    listModel.favouritesFile = &presetsFile;
    listModel.loadFavourites();
    listModel.onSelectionChanged = [this] { onSelectionChanged(); };
    listModel.onClick = [this] (const juce::File& preset) { loadPresetFile (preset); };

    listModel.onDoubleClick = [this] (const juce::File& preset)
    {
        // If loadPresetFile() returns false, the browser stays open for another choice.
        if (loadPresetFile (preset))
            setBrowserVisible (false);
    };

    listModel.onFavouriteToggled = [this] (const juce::File&)
    {
        // In the favourites view a toggled star changes which rows there are. In a folder only the
        // star changes, and the model has already repainted that.
        if (listModel.isFavouritesView())
            listFavourites();
    };

    fileList.setModel (&listModel);
    fileList.setColour (juce::ListBox::backgroundColourId, juce::Colours::black.withAlpha (0.9f));
    fileList.onKey = [this] (const juce::KeyPress& key) { return handleListKey (key); };
    addChildComponent (fileList);
}

void KPresetManager::setUpButtons()
{
    addButton (previousButton, [this] { stepPreset (-1); });
    addButton (presetNameButton, [this] { revealCurrentPreset(); });
    addButton (nextButton, [this] { stepPreset (1); });

    addButton (newFolderButton, [this] { createNewFolder(); });
    addButton (saveButton, [this] { confirmOverwrite(); });
    addButton (saveAsButton, [this] { toggleSaveAsPanel(); });
    addButton (renameButton, [this] { requestRename(); });
    addButton (deleteButton, [this] { requestDelete(); });
    addButton (closeButton, [this] { setBrowserVisible (false); });
}

void KPresetManager::addButton (BrowserButton& button, std::function<void()> action)
{
    button.onClick = std::move (action);
    // Visible at first, but the constructor's setBrowserVisible (false) then hides the buttons of
    // the bottom row.
    addAndMakeVisible (button);
}

// An InlinePanel doesn't hide itself on being confirmed, so the callbacks have to see to it. Those
// for deleting, renaming and a refused renaming do so right here, the first two after their work
// is done.
void KPresetManager::setUpPanels()
{
    overwritePanel->onSave = [this] { overwriteSelectedPreset(); };
    saveAsPanel->onSave = [this] (const juce::String& typed) { savePresetAs (typed); };
    renameRefusalPanel->onSave = [this] { renameRefusalPanel->setVisible (false); };

    deletePanel->onSave = [this]
    {
        deleteSelected();
        deletePanel->setVisible (false);
    };

    renamePanel->onSave = [this] (const juce::String& typed)
    {
        renameSelected (typed);
        renamePanel->setVisible (false);
    };

    for (auto* panel : getPanels())
        addChildComponent (panel);
}

// The buttons that come and go with the tree and the list. The previous, name and next buttons
// aren't among them, so they can be used while the browser is closed.
std::array<BrowserButton*, 6> KPresetManager::getBottomRow()
{
    return { &newFolderButton, &saveButton, &saveAsButton, &renameButton, &deleteButton, &closeButton };
}

// A panel missing from this list would not be added as a child, get no theme and stay open when
// the browser closes.
std::array<InlinePanel*, 5> KPresetManager::getPanels() const
{
    return { overwritePanel.get(), deletePanel.get(), renameRefusalPanel.get(), saveAsPanel.get(), renamePanel.get() };
}

// The widgets keep the pointer, so the theme has to live until they are gone or another one is
// applied.
void KPresetManager::applyTheme (PhosphorTheme& newTheme)
{
    theme = treeLookAndFeel.theme = listModel.theme = fileList.theme = &newTheme;
    tree.setTheme (theme);
    BrowserStyle::colourScrollBars (*fileList.getViewport(), newTheme);

    for (auto* button : { &previousButton, &presetNameButton, &nextButton })
        button->setTheme (theme);

    for (auto* button : getBottomRow())
        button->setTheme (theme);

    for (auto* panel : getPanels())
        panel->setTheme (theme);

    repaint();
}

void KPresetManager::setBrowserVisible (bool shouldBeVisible)
{
    // Done when opening as well as when closing, so that no question from before is left standing.
    for (auto* panel : getPanels())
        panel->setVisible (false);

    tree.setVisible (shouldBeVisible);
    fileList.setVisible (shouldBeVisible);

    for (auto* button : getBottomRow())
        button->setVisible (shouldBeVisible);

    repaint();
}

void KPresetManager::watchForEdits()
{
    // Starting a running timer begins its wait anew, so with repeated calls the second counts from
    // the last one.
    startTimer (watchEditsTimerId, watchEditsDelayMs);
}

void KPresetManager::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // A change message can arrive when its state has already been taken up. The revisions are then
    // equal, and there is nothing to follow.
    if (processor.getStateRevision() != shownRevision)
        followState();
}

void KPresetManager::timerCallback (int timerId)
{
    if (timerId == repaintMarkTimerId)
    {
        // Limited to the mark, as this happens twice a second. Its area is in fractions of a pixel
        // and is rounded outwards, so that its edges are repainted too.
        repaint (getModifiedMarkArea().getSmallestIntegerContainer());
    }
    else if (timerId == watchEditsTimerId)
    {
        // Stopped so that it fires once for each watchForEdits(). The processor's timer then
        // starts with the same interval, so its first callback comes about 2000 ms after that
        // call.
        stopTimer (watchEditsTimerId);
        processor.startTimer (PluginProcessor::modifiedMarkTimerId, watchEditsDelayMs);
    }
}
