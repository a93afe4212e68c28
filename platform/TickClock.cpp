// TickClock: TickCounter, timerTick and the clock's ticks.
#include "platform/TickClock.h"

#include <allegro.h>


std::atomic<int> TickCounter{0};

void timerTick()
{
    TickCounter.fetch_add(1, std::memory_order_relaxed);
}
END_OF_FUNCTION(timerTick)

int takeClockTicks()
{
    if (TickCounter.load(std::memory_order_relaxed) == 0) rest(1);
    // Taking and zeroing in one exchange keeps a tick that lands between reading and clearing from
    // being lost.
    return TickCounter.exchange(0);
}

void installTickTimer()
{
    LOCK_FUNCTION(timerTick);
    install_int_ex(timerTick, 1193);
    // Zeroed after installing, so ticks counted before this call never reach the first
    // takeClockTicks.
    TickCounter = 0;
}
