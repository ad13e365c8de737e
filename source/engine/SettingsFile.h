#pragma once

#include <juce_events/juce_events.h>

/** One of the user's settings files, in JUCE's XML format for properties. Message thread only.

    It is read once, on construction, and one that can't be read counts as empty. juce::PropertiesFile won't do: it
    parses the file unguarded, parses every value again when it saves, and takes a cut-off write for a whole one.
*/
class SettingsFile final : public juce::PropertySet, private juce::Timer
{
public:
    /** A change is saved after this delay, or on destruction. */
    SettingsFile (juce::File, int millisecondsBeforeSaving);
    ~SettingsFile() override;

    /** After a failure the file is as it was, and the changes still wait to be saved. */
    void saveIfNeeded();

private:
    void propertyChanged() override;
    void timerCallback() override { saveIfNeeded(); }

    const juce::File file;
    const int saveDelayMs;
    bool needsSaving = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsFile)
};
