#pragma once

#include <juce_core/juce_core.h>

/** A state block around any bytes at all. */
inline juce::MemoryBlock wrapAsStateBlock (const std::string& xml)
{
    juce::MemoryOutputStream block;
    block << "VC2!";
    block.writeInt ((int) xml.size());
    block.write (xml.c_str(), xml.size() + 1);
    return block.getMemoryBlock();
}
