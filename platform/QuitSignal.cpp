// QuitSignal: a flag set from the signal handler and read by the loops.
#include "platform/QuitSignal.h"

#include <allegro.h>

#include <csignal>
#include <initializer_list>

#include <pthread.h>

namespace {

volatile std::sig_atomic_t quitFlag = 0;

extern "C" void onQuitSignal(int)
{
    quitFlag = 1;
}

// Runs on the library's input thread: like the signal handler, it only sets the flag.
void onCloseButton()
{
    quitFlag = 1;
}

sigset_t quitSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&set, sig);
    return set;
}

} // namespace

void holdQuitSignals()
{
    sigset_t set = quitSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void installQuitSignal()
{
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
    sigset_t set = quitSignals();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    if (system_driver) set_close_button_callback(onCloseButton);
}

bool quitRequested()
{
    return quitFlag != 0;
}

void requestQuit()
{
    quitFlag = 1;
}

void clearQuitRequest()
{
    quitFlag = 0;
}
