#pragma once

#include "platform/Platform.h"

/** Points the platform layer at a new, empty folder, and removes that folder afterwards.
    Every test runs inside one.
*/
class TemporaryHome : public Platform::Sandbox
{
public:
    TemporaryHome();
    ~TemporaryHome();
};

/** A path below the running test's home. */
inline juce::File inHome (const juce::String& path)
{
    return Platform::Sandbox::getCurrent()->root.getChildFile (path);
}
