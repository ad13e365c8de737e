/*
 * Packs a state tree into JUCE's binary XML block, reads such a block back, and keeps extra values
 * as children of the tree. Reading goes in steps: the header and the text's encoding are checked
 * first, then the guarded parser builds the XML, and a block that yields no XML gives an invalid
 * tree. The functions for extra values work on the same kind of child, which holds an id and a
 * value.
 */
#include "engine/StateBlock.h"

#include "engine/GuardedXml.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
/** The XML in a block, or nothing. */
juce::String readText (const char* block, size_t size)
{
    // The header is this number and the text's length, four bytes each and little-endian. Both
    // must match what copyXmlToBinary writes, or a block made here could not be read back.
    constexpr juce::uint32 magic = 0x21324356;
    constexpr size_t lengthOffset = 4, headerSize = 8;

    // The size comes first, so that the header's bytes exist before they are read.
    if (size <= headerSize || juce::ByteOrder::littleEndianInt (block) != magic)
        return {};

    // The cast turns a length of 2^31 or more negative, so the test below refuses it along with
    // zero.
    const auto declaredLength = (int) juce::ByteOrder::littleEndianInt (block + lengthOffset);

    if (declaredLength <= 0)
        return {};

    const auto* text = block + headerSize;
    // The text never runs past the block: if 100 bytes are declared in a block of 58, 50 are read.
    const auto length = (int) std::min ((size_t) declaredLength, size - headerSize);

    // A character that is cut off or overlong could hide the text's end, or a bracket.
    return juce::CharPointer_UTF8::isValidString (text, length) ? juce::String::fromUTF8 (text, length)
                                                                : juce::String();
}

bool isExtra (const juce::ValueTree& child, const juce::String& key, const juce::String& type)
{
    return child.getType().toString().equalsIgnoreCase (type)
           && child[StateProperties::id].toString().equalsIgnoreCase (key);
}

juce::ValueTree findExtra (const juce::ValueTree& state, const juce::String& key, const juce::String& type)
{
    // The type must occur in exactly this case before the looser match is tried. The first match
    // in child order then wins.
    if (state.getChildWithName (type).isValid())
        for (const auto& child : state)
            if (isExtra (child, key, type))
                return child;

    return {};
}
} // namespace

juce::MemoryBlock makeStateBlock (const juce::ValueTree& state)
{
    juce::MemoryBlock block;

    // An invalid tree gives no XML, and the block stays empty.
    if (const auto xml = state.createXml())
        juce::AudioProcessor::copyXmlToBinary (*xml, block);

    return block;
}

juce::ValueTree readStateBlock (const void* data, size_t sizeInBytes)
{
    const auto xml = parseGuardedXml (readText (static_cast<const char*> (data), sizeInBytes));
    return xml != nullptr ? juce::ValueTree::fromXml (*xml) : juce::ValueTree();
}

void setExtraValue (juce::ValueTree& state, const juce::var& value, const juce::String& key, const juce::String& type,
                    juce::UndoManager* undoManager)
{
    auto found = false;

    // The copy of a child refers to the same data, so setting it changes the state. The loop goes
    // on after a match to keep duplicates alike.
    for (auto child : state)
    {
        if (isExtra (child, key, type))
        {
            child.setProperty (StateProperties::value, value, undoManager);
            found = true;
        }
    }

    if (! found)
        appendExtraValue (state, value, key, type, undoManager);
}

void appendExtraValue (juce::ValueTree& state, const juce::var& value, const juce::String& key,
                       const juce::String& type, juce::UndoManager* undoManager)
{
    state.appendChild ({ type, { { StateProperties::id, key }, { StateProperties::value, value } } }, undoManager);
}

bool hasExtraValue (const juce::ValueTree& state, const juce::String& key, const juce::String& type)
{
    return findExtra (state, key, type).isValid();
}

juce::var getExtraValue (const juce::ValueTree& state, const juce::String& key, const juce::String& type)
{
    const auto child = findExtra (state, key, type);
    // A child that was found but has no value property gives a void var, not "-1".
    return child.isValid() ? child[StateProperties::value] : juce::var ("-1");
}
