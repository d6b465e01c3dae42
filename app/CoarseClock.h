// The steady clock as the kernel last ticked it: a drag reads the time at every cell, for its tick's pace
// and for the recovery keeper, and on a virtual machine the precise clock costs tens of nanoseconds a read
// where this one costs a few. Its grain is a few milliseconds: for pauses of tens of milliseconds and
// more, and only ever compared with its own readings.
#pragma once

#include <chrono>

#include <time.h>

inline std::chrono::steady_clock::time_point CoarseNow()
{
#ifdef CLOCK_MONOTONIC_COARSE
    timespec now {};
    if (::clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0) {
        return std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)));
    }
#endif
    return std::chrono::steady_clock::now();
}
