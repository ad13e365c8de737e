#pragma once

#include <juce_core/juce_core.h>

/** Ends the host's work with a reason of one line. */
[[noreturn]] inline void fail (const juce::String& reason)
{
    throw std::runtime_error (reason.toStdString());
}
