// BenchSupport: what the benchmarks share: headless Allegro and a clock of this thread's CPU time.
#pragma once

#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

// Allegro without a display, in 32-bit colour, started once whichever benchmark runs first.
inline void startAllegro()
{
    if (!system_driver) install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(32);
}

// Thread CPU time in nanoseconds: the machine is shared, so wall time says little.
inline double cpuNow()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e9 + t.tv_nsec;
}
