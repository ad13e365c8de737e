#pragma once

#include <sys/resource.h>

/** While one of these lives, no file grows beyond a few bytes: writes fail part of the way, even for root. */
class FullDisk
{
public:
    explicit FullDisk (rlim_t bytesPerFile = 16);
    ~FullDisk();

private:
    rlimit before {};
};
