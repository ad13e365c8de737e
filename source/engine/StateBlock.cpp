#include "engine/StateBlock.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
/** The XML in a block, or nothing. */
juce::String readText (const char* block, size_t size)
{
    constexpr juce::uint32 magic = 0x21324356;
    constexpr size_t lengthOffset = 4, headerSize = 8;

    if (size <= headerSize || juce::ByteOrder::littleEndianInt (block) != magic)
        return {};

    const auto declaredLength = (int) juce::ByteOrder::littleEndianInt (block + lengthOffset);

    if (declaredLength <= 0)
        return {};

    const auto* text = block + headerSize;
    const auto length = (int) std::min ((size_t) declaredLength, size - headerSize);

    // A character that is cut off or overlong could hide the text's end, or a bracket.
    return juce::CharPointer_UTF8::isValidString (text, length) ? juce::String::fromUTF8 (text, length)
                                                                : juce::String();
}

/** Whether the tag that this text begins, just after its bracket, is sure to hold no elements. */
bool isPlainlyChildless (juce::String::CharPointerType text)
{
    juce::juce_wchar openQuote = 0;

    for (auto c = text.getAndAdvance(); c != 0 && c != '<'; c = text.getAndAdvance())
    {
        if (openQuote != 0)
            openQuote = c == openQuote ? 0 : openQuote;
        else if (c == '"' || c == '\'')
            openQuote = c;
        else if (c == '/')
            return *text == '>';
        else if (c == '>')
            return text.findEndOfWhitespace().compareUpTo (juce::CharPointer_ASCII ("</"), 2) == 0;
    }

    return false;
}

/** Whether the entity that this text begins, just after its ampersand, is a name or a number and then a semicolon. */
bool isWholeEntity (juce::String::CharPointerType text)
{
    if (*text == '#')
        ++text;

    while (text.isLetterOrDigit())
        ++text;

    return *text == ';';
}

/** The parser recurses once for each level of nesting, and for each entity that a document type declares.
    A closing tag can be faked in many ways, so none is believed: whatever might open a level counts as one.
    An entity without its end would take the parser across quotes and tags, or beyond the end of the text.
*/
bool isSafeToParse (const juce::String& xml)
{
    constexpr auto mostLevels = 64;

    auto levels = 0;

    for (auto text = xml.getCharPointer(); ! text.isEmpty();)
    {
        const auto c = text.getAndAdvance();

        if (c == '&' && ! isWholeEntity (text))
            return false;

        if (c == '<' && *text != '/' && *text != '?' && ! isPlainlyChildless (text))
            ++levels;
    }

    return levels <= mostLevels && ! xml.contains ("<!DOCTYPE");
}

/** A tree takes seconds over thousands of attributes, and allocates whatever size a binary one claims to have. */
bool hasHarmfulAttributes (const juce::XmlElement& element)
{
    constexpr auto mostAttributes = 64;

    const auto numAttributes = element.getNumAttributes();

    if (numAttributes > mostAttributes)
        return true;

    for (int i = 0; i < numAttributes; ++i)
        if (element.getAttributeName (i).startsWith ("base64:"))
            return true;

    for (const auto* child : element.getChildIterator())
        if (hasHarmfulAttributes (*child))
            return true;

    return false;
}

bool isExtra (const juce::ValueTree& child, const juce::String& key, const juce::String& type)
{
    return child.getType().toString().equalsIgnoreCase (type)
           && child[StateProperties::id].toString().equalsIgnoreCase (key);
}
} // namespace

juce::MemoryBlock makeStateBlock (const juce::ValueTree& state)
{
    juce::MemoryBlock block;

    if (const auto xml = state.createXml())
        juce::AudioProcessor::copyXmlToBinary (*xml, block);

    return block;
}

juce::ValueTree readStateBlock (const void* data, size_t sizeInBytes)
{
    const auto text = readText (static_cast<const char*> (data), sizeInBytes);

    if (text.isEmpty() || ! isSafeToParse (text))
        return {};

    const auto xml = juce::parseXML (text);
    return xml != nullptr && ! hasHarmfulAttributes (*xml) ? juce::ValueTree::fromXml (*xml) : juce::ValueTree();
}

void setExtraValue (juce::ValueTree& state, const juce::var& value, const juce::String& key, const juce::String& type,
                    juce::UndoManager* undoManager)
{
    auto found = false;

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

juce::var getExtraValue (const juce::ValueTree& state, const juce::String& key, const juce::String& type)
{
    if (state.getChildWithName (type).isValid())
        for (const auto& child : state)
            if (isExtra (child, key, type))
                return child[StateProperties::value];

    return "-1";
}
