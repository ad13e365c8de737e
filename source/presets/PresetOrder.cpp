#include "presets/PresetOrder.h"

#include <numeric>
#include <span>

namespace
{
/** Takes the original positions of equal keys, ascending, and leaves them in the order that the passes would.

    A pass carries the first of the equal keys past all the others that have no greater key ahead of them, and takes
    one greater key to the far end. So each of them joins a queue once the greater keys ahead of it have gone, one to
    a pass, and every pass turns that queue by one.
*/
void orderAsExchanged (std::span<size_t> equals, const std::vector<std::string>& keys)
{
    size_t passesMade = 0;

    const auto turnQueueUntil = [&] (size_t pass, size_t queueLength)
    {
        const auto turns = pass - std::exchange (passesMade, pass);

        if (const auto queue = equals.first (queueLength); ! queue.empty())
            std::ranges::rotate (queue, queue.begin() + (std::ptrdiff_t) (turns % queueLength));
    };

    for (size_t joining = 0; joining < equals.size(); ++joining)
    {
        const auto position = equals[joining];
        const auto greaterAhead = std::ranges::count_if (std::span (keys).first (position),
                                                         [&] (const auto& key) { return key > keys[position]; });
        turnQueueUntil ((size_t) greaterAhead, joining);
    }

    turnQueueUntil (keys.size() - 1, equals.size());
}

bool isDigit (juce::juce_wchar character)
{
    return character >= '0' && character <= '9';
}

/** Unsigned on the way, so that too many digits wrap around. */
juce::int64 readNumber (juce::String::CharPointerType& text)
{
    juce::uint64 number = 0;

    while (isDigit (*text))
        number = number * 10 + (juce::uint64) (text.getAndAdvance() - '0');

    return (juce::int64) number;
}

juce::int64 readLetter (juce::String::CharPointerType& text)
{
    return juce::CharacterFunctions::toLowerCase (text.getAndAdvance());
}
} // namespace

juce::Array<juce::File> sortPresetNames (const juce::Array<juce::File>& presets)
{
    // Upper case in UTF-8 compares byte by byte as String::compareIgnoreCase does.
    std::vector<std::string> keys;

    for (const auto& preset : presets)
        keys.push_back (preset.getFileNameWithoutExtension().toUpperCase().toStdString());

    std::vector<size_t> order (keys.size());
    std::iota (order.begin(), order.end(), size_t { 0 });
    std::ranges::sort (order, {},
                       [&] (size_t position) {
                           return std::pair { std::string_view (keys[position]), position };
                       });

    for (auto first = order.begin(); first != order.end();)
    {
        const auto end = std::find_if (first, order.end(), [&] (size_t other) { return keys[other] != keys[*first]; });

        if (end - first > 1)
            orderAsExchanged ({ first, end }, keys);

        first = end;
    }

    juce::Array<juce::File> sorted;

    for (const auto position : order)
        sorted.add (presets[(int) position]);

    return sorted;
}

int naturalCompare (const juce::String& a, const juce::String& b)
{
    auto left = a.getCharPointer(), right = b.getCharPointer();

    while (! left.isEmpty() && ! right.isEmpty())
    {
        const auto read = isDigit (*left) && isDigit (*right) ? readNumber : readLetter;
        const auto leftValue = read (left), rightValue = read (right);

        if (leftValue != rightValue)
            return leftValue < rightValue ? -1 : 1;
    }

    return (int) right.isEmpty() - (int) left.isEmpty();
}
