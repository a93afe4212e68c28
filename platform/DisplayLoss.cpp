// DisplayLoss: Xlib's I/O error and exit handlers, which only note the loss.
#include "platform/DisplayLoss.h"

#include <allegro.h>
#include <unistd.h>
#include <xalleg.h>

#include <atomic>
#include <csignal>
#include <chrono>
#include <thread>

#include "platform/QuitSignal.h"

namespace {

std::atomic<bool> Lost{false};
std::atomic<bool> BeforeQuit{false};

// The time the main thread has to end the program after the loss.
constexpr auto MainThreadGrace = std::chrono::milliseconds(800);

// Ends the process should the main thread be held inside a call on the dead connection.
void watchMainThread()
{
    std::this_thread::sleep_for(MainThreadGrace);
    _exit(DisplayLoss::exitCode());
}

// A quit signal sent to the process that its main thread has not taken yet (a logout sends one and
// ends the display at once: the loss may be seen first).
bool quitSignalPending()
{
    sigset_t pending;
    if (sigpending(&pending) != 0) return false;
    return sigismember(&pending, SIGTERM) == 1 || sigismember(&pending, SIGINT) == 1 || sigismember(&pending, SIGHUP) == 1;
}

// Notes the loss once: one line, a quit asked for, the watch started. It may run on any thread,
// inside Xlib.
void lose()
{
    if (Lost.exchange(true)) return;
    BeforeQuit = !quitRequested() && !quitSignalPending();
    static const char said[] = "scolopendra: the display has gone (its X connection is broken); the game ends\n";
    ssize_t written = write(STDERR_FILENO, said, sizeof said - 1);
    (void)written;
    requestQuit();
    std::thread(watchMainThread).detach();
}

int onIOError(Display*)
{
    lose();
    return 0;
}

// Returning from here keeps the process alive: Xlib marks the connection dead and goes on.
void onIOExit(Display*, void*)
{
    lose();
}

} // namespace

void DisplayLoss::watch()
{
    if (!system_driver || system_driver->id != SYSTEM_XWINDOWS || !_xwin.display) return;
    XSetIOErrorHandler(onIOError);
    XSetIOErrorExitHandler(_xwin.display, onIOExit, nullptr);
}

bool DisplayLoss::lost()
{
    return Lost;
}

int DisplayLoss::exitCode()
{
    return BeforeQuit ? 1 : 0;
}
