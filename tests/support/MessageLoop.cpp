#include "support/MessageLoop.h"

#include <juce_events/juce_events.h>

namespace juce::detail
{
// JUCE offers its own stepping loop only to builds that allow modal loops, which a plug-in must not.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce::detail

void runMessageLoopFor (int milliseconds)
{
    std::ignore = runMessageLoopUntil ([] { return false; }, milliseconds);
}

bool runMessageLoopUntil (const std::function<bool()>& condition, int limitMilliseconds)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + limitMilliseconds;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        if (! juce::detail::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}
