#include "engine/GuardedXml.h"

namespace
{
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
} // namespace

std::unique_ptr<juce::XmlElement> parseGuardedXml (const juce::String& text)
{
    auto xml = isSafeToParse (text) ? juce::parseXML (text) : nullptr;
    return xml != nullptr && ! hasHarmfulAttributes (*xml) ? std::move (xml) : nullptr;
}
