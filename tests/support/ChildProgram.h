// ChildProgram: another program run by a test, talked to line by line through its standard input
// and output, every wait with a deadline.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class ChildProgram {
public:
    // Starts args[0] (a path) with the arguments, in the folder `folder` ("" = this one), with
    // `env` ("NAME=value") added to or replacing this program's environment. Its standard error is
    // this program's.
    ChildProgram(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                 const std::string& folder = "");
    // Ends it (SIGKILL) when it still runs, and waits for it.
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool started() const { return pid_ > 0; }
    // Writes the line and a newline to its standard input.
    bool send(const std::string& line);
    // Its next line of output, without the newline; false when none came within `seconds` or its
    // output ended (seen() tells what it wrote up to then).
    bool readLine(std::string& line, double seconds);
    // Closes its standard input and waits up to `seconds` for it to end: its exit code, 128 + the
    // signal when a signal ended it, -1 when it did not end in time (it is killed then).
    int finish(double seconds);
    // Everything read from it so far.
    const std::string& seen() const { return seen_; }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;  // read but not yet taken as a line
    std::string seen_;
};
