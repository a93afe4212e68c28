// CaseRunner: fork, a poll of the child until it ends or its time is up, and its resource use.
#include "tests/fuzz/CaseRunner.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace {

// This process's resident memory now, in kB.
long residentKb()
{
    // A line such as "VmRSS:   1234 kB" gives 1234. stol skips the leading spaces and stops at the
    // unit. Without /proc, or without that line, the result is 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

} // namespace

CaseRunner::CaseRunner(double secondsLimit, long memoryLimitKb)
    : secondsLimit_(secondsLimit), memoryLimitKb_(memoryLimitKb)
{
}

CaseRunner::Result CaseRunner::run(const std::function<int()>& body)
{
    Result result;
    // The child inherits the parent's resident pages, so its peak is measured against this value
    // taken before the fork.
    const long baseKb = residentKb();
    // Flushes before forking, so output still buffered is not written twice, once by each process.
    std::fflush(nullptr);
    const auto begun = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child < 0) {
        result.ending = Crashed;
        result.what = "fork failed";
        return result;
    }
    if (child == 0) {
        int note = body();
        std::fflush(nullptr);
        // _exit skips the atexit handlers and static destructors of the copied process. Only the
        // low 8 bits of the note survive as the exit code.
        _exit(note);
    }
    int status = 0;
    rusage usage{};
    bool killed = false;
    for (;;) {
        // Polls without blocking so the time limit can be checked. After the kill, the loop waits
        // until the child is reaped, and its rusage is then filled in.
        pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child) break;
        double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        if (!killed && spent > secondsLimit_) {
            kill(child, SIGKILL);  // our own child, by its id
            killed = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    result.grownKb = usage.ru_maxrss > baseKb ? usage.ru_maxrss - baseKb : 0;
    if (killed) {
        result.ending = OutOfTime;
        result.what = "still running after " + std::to_string(int(secondsLimit_)) + " s";
    } else if (WIFSIGNALED(status)) {
        result.ending = Crashed;
        result.what = "ended by signal " + std::to_string(WTERMSIG(status));
    } else if (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) < FirstNote) {
        result.ending = Crashed;
        result.what = "exit code " + std::to_string(WEXITSTATUS(status)) + " (a sanitizer report?)";
    } else if (result.grownKb > memoryLimitKb_) {
        result.note = WEXITSTATUS(status);
        result.ending = TooMuchMemory;
        result.what = "grew by " + std::to_string(result.grownKb / 1024) + " MB";
    } else {
        result.note = WEXITSTATUS(status);
    }
    return result;
}
