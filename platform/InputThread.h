// InputThread: Allegro's background thread (X input and window events) on a 10 ms period.
#pragma once

#include <allegro.h>
#include <allegro/platform/aintunix.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Allegro 4.4 calls its background functions (the X event handler) every 10 ms, but its thread
// wakes every 1 ms to find out whether 10 ms have passed: a thousand wake-ups a second for a
// hundred calls, more than the game itself costs in a wave. This thread keeps the 10 ms
// period and the interface (register, unregister, the interrupt-style lock) and sleeps until
// the next call is due. install() must run before allegro_init, which picks the manager up.
class InputThread {
public:
    static constexpr int PeriodMicros = 10000;

    // Puts this manager in place of Allegro's own pthreads manager.
    static void install();
    // The manager's table of operations, as Allegro calls them.
    static bg_manager manager();

    static int init();
    static void exit();
    static int registerFunc(bg_func f);
    static int unregisterFunc(bg_func f);
    static void enableInterrupts();
    static void disableInterrupts();
    static int interruptsDisabled();

private:
    static void run(unsigned generation);
    static bool onThread();
    static void callAll();
};
