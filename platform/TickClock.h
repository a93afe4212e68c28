// TickClock: the 1 ms tick counter fed by Allegro's timer thread and the one step that consumes it.
#pragma once

#include <atomic>

extern std::atomic<int> TickCounter;

// Timer callback: adds one tick and does nothing else.
void timerTick();
// The ticks elapsed since the last call (sleeping 1 ms first when none are pending; the counter is
// zeroed). A game takes its ticks through its recording seam, which asks the clock.
int takeClockTicks();
// Installs timerTick at 1 ms (1193 timer units) and zeroes the counter.
void installTickTimer();
