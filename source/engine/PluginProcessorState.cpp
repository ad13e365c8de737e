/*
 * Saves and restores the processor's state, keeps extra values inside it and tracks whether the
 * user has changed anything since. One lock guards the parameter tree, so a save, a restore and
 * the timer never see each other half done. Methods call one another while holding it, which works
 * because a juce::CriticalSection may be entered again by its own thread.
 */
#include "engine/PluginProcessor.h"
#include "engine/StateBlock.h"

void PluginProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    destination = makeStateBlock (copyState());
}

void PluginProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    restoreState (data, (size_t) std::max (0, sizeInBytes));
}

bool PluginProcessor::restoreState (const void* data, size_t sizeInBytes)
{
    const auto state = readStateBlock (data, sizeInBytes);

    // An unreadable block changes nothing: the current state, undo history and flags all stay.
    if (! state.isValid())
        return false;

    replaceState (state);
    return true;
}

juce::ValueTree PluginProcessor::copyState()
{
    const juce::ScopedLock lock (stateLock);
    return parameters.copyState();
}

void PluginProcessor::replaceState (const juce::ValueTree& newState)
{
    // A ValueTree shares its data between copies, so the clean-up below needs a deep copy to spare
    // the caller's tree.
    auto state = newState.createCopy();

    // A parameter without a value takes its default.
    for (auto child : state)
        if (parameterIds.contains (child[StateProperties::id].toString())
            && ! std::isfinite ((double) child[StateProperties::value]))
            child.removeProperty (StateProperties::value, nullptr);

    const juce::ScopedLock lock (stateLock);
    parameters.replaceState (state);
    undoManager.clearUndoHistory();
    // Must follow the replacement, so that the reference is taken from the new state.
    applyStoredReference();

    ++stateRevision;
    // Cleared last, because setting the parameters above raises it through parameterChanged. The
    // revision, in contrast, only grows, so a restored processor no longer counts as untouched.
    parametersEdited = false;
    stateReplaced.sendChangeMessage();
}

bool PluginProcessor::isUntouched() const
{
    const juce::ScopedLock lock (stateLock);
    return stateRevision == 0 && ! parametersEdited && ! hasExtraState();
}

//==============================================================================
bool PluginProcessor::hasExtraState() const
{
    const juce::ScopedLock lock (stateLock);
    return parameters.state.getChildWithName (extraType).isValid();
}

void PluginProcessor::setExtraState (const juce::var& value, const juce::String& key, const juce::String& type)
{
    const juce::ScopedLock lock (stateLock);

    // The history is trimmed only by whole transactions.
    undoManager.beginNewTransaction();
    setExtraValue (parameters.state, value, key, type, &undoManager);
}

juce::var PluginProcessor::getExtraStateValue (const juce::String& key, const juce::String& type) const
{
    const juce::ScopedLock lock (stateLock);
    return getExtraValue (parameters.state, key, type);
}

//==============================================================================
void PluginProcessor::clearModifiedMark()
{
    stopTimer (modifiedMarkTimerId);
    setExtraState (0, ExtraKeys::redDotState);
    modifiedMark = 0;
    parametersEdited = false;
}

void PluginProcessor::timerCallback (int timerId)
{
    // Half-way through a restore, the parameters look edited.
    const juce::ScopedLock lock (stateLock);

    // A callback that waited for a restore finds the flag cleared here and leaves the mark alone.
    if (timerId != modifiedMarkTimerId || ! parametersEdited)
        return;

    stopTimer (modifiedMarkTimerId);
    setExtraState (1, ExtraKeys::redDotState);
    modifiedMark = 1;
}
