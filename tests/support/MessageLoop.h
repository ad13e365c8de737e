#pragma once

#include <functional>

/** Runs the message loop, timers included, for a while. */
void runMessageLoopFor (int milliseconds);

/** Runs the message loop until the condition holds. False if it never did; the limit suits a loaded machine. */
[[nodiscard]] bool runMessageLoopUntil (const std::function<bool()>& condition, int limitMilliseconds = 20000);
