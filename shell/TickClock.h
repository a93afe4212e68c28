// TickClock: the 1 ms tick counter fed by Allegro's timer thread and the one step that consumes it.
#pragma once

#include <atomic>

extern std::atomic<int> TickCounter;

// Timer callback: adds one tick and does nothing else.
void timerTick();
// The ticks for the next pass of a loop: those elapsed since the last call (sleeping 1 ms first
// when none are pending; the counter is zeroed), or what a script or a replay gives (RecordSeam).
int takeTicks();
// The clock's part of takeTicks.
int takeClockTicks();
// Sleeps 1 ms between passes, except in headless play, where nothing waits.
void restBetweenPasses();
// Installs timerTick at 1 ms (1193 timer units) and zeroes the counter.
void installTickTimer();
