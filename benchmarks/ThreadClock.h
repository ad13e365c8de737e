#pragma once

#include <ctime>

/** The processor time that this thread has used, which other work on the machine doesn't add to. */
inline double getThreadSeconds()
{
    timespec time;
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &time);
    return (double) time.tv_sec + 1.0e-9 * (double) time.tv_nsec;
}
