/*
 * Keeps a set of properties in an XML file, read once on construction. Each change marks the set
 * as unsaved and restarts a timer, and destruction writes whatever is still pending.
 */
#include "engine/SettingsFile.h"

#include "engine/GuardedXml.h"
#include "engine/ProductFiles.h"

namespace
{
constexpr auto rootTag = "PROPERTIES";
}

SettingsFile::SettingsFile (juce::File fileToKeep, int millisecondsBeforeSaving)
    : file (std::move (fileToKeep)),
      saveDelayMs (millisecondsBeforeSaving)
{
    if (const auto xml = parseGuardedXml (file.loadFileAsString()); xml != nullptr && xml->hasTagName (rootTag))
        restoreFromXml (*xml);

    // Reading is no change, though the base class reports it as one.
    needsSaving = false;
}

SettingsFile::~SettingsFile()
{
    saveIfNeeded();
}

void SettingsFile::saveIfNeeded()
{
    stopTimer();

    if (! needsSaving)
        return;

    const auto text = createXml (rootTag)->toString();

    // The mark stays set if the folder or file can't be written, so the next call tries again.
    if (file.getParentDirectory().createDirectory()
        && replaceContent (file, { text.toRawUTF8(), text.getNumBytesAsUTF8() }))
        needsSaving = false;
}

void SettingsFile::propertyChanged()
{
    needsSaving = true;
    // Starting a running timer begins its delay anew, so a burst of changes is put off together.
    startTimer (saveDelayMs);
}
