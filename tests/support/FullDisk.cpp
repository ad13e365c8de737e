/*
 * Makes writes beyond a size fail with an error instead of a fatal signal, until destruction
 * restores the limit.
 */
#include "support/FullDisk.h"

#include <csignal>

FullDisk::FullDisk (rlim_t bytesPerFile)
{
    std::signal (SIGXFSZ, SIG_IGN);
    getrlimit (RLIMIT_FSIZE, &before);

    const rlimit limited { bytesPerFile, before.rlim_max };
    setrlimit (RLIMIT_FSIZE, &limited);
}

FullDisk::~FullDisk()
{
    setrlimit (RLIMIT_FSIZE, &before);
}
