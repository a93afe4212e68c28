// InputThread: a background-function manager whose thread sleeps a whole period between calls.
#include "platform/InputThread.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <system_error>

#include <pthread.h>

namespace {

std::mutex Lock;
std::condition_variable Enabled;   // signalled when the disable count drops to 0
std::vector<bg_func> Funcs;
int DisableCount = 0;
std::atomic<bool> Alive{false};
std::atomic<unsigned> Generation{0};  // a thread left behind by a restart sees it changed and ends
std::thread Worker;
thread_local bool OnWorker = false;  // true on the manager's own thread

} // namespace

void InputThread::install()
{
    _bg_man_pthreads = manager();
}

bg_manager InputThread::manager()
{
    return {1, init, exit, registerFunc, unregisterFunc,
            enableInterrupts, disableInterrupts, interruptsDisabled};
}

int InputThread::init()
{
    if (Alive) return -1;
    {
        std::lock_guard<std::mutex> hold(Lock);
        Funcs.clear();
        DisableCount = 0;
    }
    Alive = true;
    try {
        Worker = std::thread(run, ++Generation);
    } catch (const std::system_error&) {
        Alive = false;
        return -1;
    }
    return 0;
}

void InputThread::exit()
{
    if (!Alive.exchange(false)) return;
    // Allegro may shut down from inside a background call (a closed window): that call holds the
    // lock, and the thread ends by itself once it returns.
    if (onThread()) {
        Worker.detach();
        return;
    }
    {
        std::lock_guard<std::mutex> hold(Lock);
        Enabled.notify_all();  // a call waiting for the lock to open gives up
    }
    if (Worker.joinable()) Worker.join();
}

bool InputThread::onThread()
{
    return OnWorker;
}

int InputThread::registerFunc(bg_func f)
{
    std::lock_guard<std::mutex> hold(Lock);
    if (!f || std::find(Funcs.begin(), Funcs.end(), f) != Funcs.end()) return -1;
    Funcs.push_back(f);
    return 0;
}

int InputThread::unregisterFunc(bg_func f)
{
    // Called from a background function the lock is already held by this thread's call.
    std::unique_lock<std::mutex> hold(Lock, std::defer_lock);
    if (!onThread()) hold.lock();
    auto it = std::find(Funcs.begin(), Funcs.end(), f);
    if (it == Funcs.end()) return -1;
    *it = nullptr;  // callAll may be walking the list: leave a hole, compacted there
    return 0;
}

void InputThread::enableInterrupts()
{
    std::lock_guard<std::mutex> hold(Lock);
    if (DisableCount > 0 && --DisableCount == 0) Enabled.notify_all();
}

void InputThread::disableInterrupts()
{
    std::lock_guard<std::mutex> hold(Lock);
    ++DisableCount;
}

int InputThread::interruptsDisabled()
{
    std::lock_guard<std::mutex> hold(Lock);
    return DisableCount;
}

void InputThread::callAll()
{
    std::unique_lock<std::mutex> hold(Lock);
    Enabled.wait(hold, [] { return DisableCount == 0 || !Alive; });
    if (!Alive) return;
    for (std::size_t i = 0; i < Funcs.size(); ++i)
        if (Funcs[i]) Funcs[i](1);
    Funcs.erase(std::remove(Funcs.begin(), Funcs.end(), nullptr), Funcs.end());
}

void InputThread::run(unsigned generation)
{
    OnWorker = true;
    pthread_setname_np(pthread_self(), "scolo-input");  // so CPU figures can tell it apart
    // Signals stay with the main thread (the quit handler sets a flag there).
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    auto next = std::chrono::steady_clock::now();
    while (Alive && Generation == generation) {
        next += std::chrono::microseconds(PeriodMicros);
        auto now = std::chrono::steady_clock::now();
        if (next < now) next = now;  // fell behind (a long call): keep the period from here
        std::this_thread::sleep_until(next);
        if (Alive && Generation == generation) callAll();
    }
}
