#pragma once

#include "engine/Identifiers.h"

#include <juce_data_structures/juce_data_structures.h>

/** A state tree as a host stores it and as a preset file holds it: JUCE's binary XML block. */
juce::MemoryBlock makeStateBlock (const juce::ValueTree& state);

/** The tree in a block, which may come from anyone. An invalid tree if the block is damaged or dangerous. */
juce::ValueTree readStateBlock (const void* data, size_t sizeInBytes);

/** Sets the value of every child with this key and type, whatever their case, or appends one. */
void setExtraValue (juce::ValueTree& state, const juce::var& value, const juce::String& key,
                    const juce::String& type = extraType, juce::UndoManager* = nullptr);

/** Appends a child, whether or not there is one with this key already. */
void appendExtraValue (juce::ValueTree& state, const juce::var& value, const juce::String& key,
                       const juce::String& type = extraType, juce::UndoManager* = nullptr);

bool hasExtraValue (const juce::ValueTree& state, const juce::String& key, const juce::String& type = extraType);

/** The value of the first child with this key and type, or the text "-1". */
juce::var getExtraValue (const juce::ValueTree& state, const juce::String& key, const juce::String& type = extraType);
