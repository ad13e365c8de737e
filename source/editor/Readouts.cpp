/*
 * Turns measured numbers into display text: values within 0.00001 of zero lose their sign,
 * formatting follows, and signs are adjusted last.
 */
#include "editor/Readouts.h"

namespace Readouts
{
namespace
{
/** A negated zero, or one reached in steps of 0.1, would otherwise be written with a sign. */
double withPlainZero (double value)
{
    constexpr auto roundingError = 1.0e-5;
    return std::abs (value) < roundingError ? 0.0 : value;
}

juce::String withTrueMinus (const juce::String& number)
{
    return number.replaceCharacter ('-', 0x2212);
}

juce::String alwaysSigned (const juce::String& number)
{
    return number.startsWithChar ('-') ? number : "+" + number;
}
} // namespace

juce::String oneDecimal (double value)
{
    return { withPlainZero (value), 1 };
}

juce::String signedDecibels (double value)
{
    return (withPlainZero (value) > 0.0 ? "+" : "") + oneDecimal (value) + " dB";
}

juce::String heldPeak (float db)
{
    // Levels below silenceDb, or at most 0.05 above it, read as silenceDb.
    return withTrueMinus (oneDecimal (db <= silenceDb + 0.05f ? silenceDb : db));
}

juce::String correlation (float value)
{
    return alwaysSigned ({ withPlainZero (value), 2 });
}

juce::String loudnessDifference (float lu)
{
    // The plus comes first, because alwaysSigned() looks for the ASCII minus and would turn "−1.5"
    // into "+−1.5".
    return std::isfinite (lu) ? withTrueMinus (alwaysSigned (oneDecimal (lu))) : juce::String();
}
} // namespace Readouts
