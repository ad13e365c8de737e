#pragma once

#include <juce_core/juce_core.h>

/** Parses a text that may come from anyone. Null if it is no XML, or of a kind that would crash or hang JUCE. */
std::unique_ptr<juce::XmlElement> parseGuardedXml (const juce::String& text);
