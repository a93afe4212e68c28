// CaseRunner: runs one fuzz case in a child process (a fork of this one) with a time limit, and
// tells how it ended: cleanly, by a crash or sanitizer report, out of time (the child is killed),
// or having grown past a memory limit.
#pragma once

#include <functional>
#include <string>

class CaseRunner {
public:
    enum Ending { Clean, Crashed, OutOfTime, TooMuchMemory };
    struct Result {
        Ending ending = Clean;
        std::string what;     // how a case that is not clean ended
        double seconds = 0;   // wall time
        long grownKb = 0;     // the child's peak resident memory above this process's at the fork
        int note = 0;         // what a clean body returned
    };
    // A body returns 0 or a note from FirstNote up, which the child exits with; any other exit
    // code is the sanitizers' (they exit with 1).
    static constexpr int FirstNote = 64;

    CaseRunner(double secondsLimit, long memoryLimitKb);
    // body runs in the child, which then ends with the note it returns as its exit code.
    Result run(const std::function<int()>& body);

private:
    double secondsLimit_;
    long memoryLimitKb_;
};
