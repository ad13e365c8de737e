/*
 * Creates a uniquely named temporary folder and deletes it with everything inside on destruction.
 */
#include "support/TemporaryHome.h"

TemporaryHome::TemporaryHome()
    : Sandbox (
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("lumaro-" + juce::Uuid().toString()))
{
    root.createDirectory();
}

TemporaryHome::~TemporaryHome()
{
    root.deleteRecursively();
}
