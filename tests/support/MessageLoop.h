#pragma once

#include <functional>

/** Delivers the messages that are waiting, and those that they post. */
void deliverMessages();

/** Runs the message loop, timers included, for a while. */
void runMessageLoopFor (int milliseconds);

/** Runs the message loop until the condition holds. False if it never did; the limit suits a loaded machine. */
[[nodiscard]] bool runMessageLoopUntil (const std::function<bool()>& condition, int limitMilliseconds = 20000);
