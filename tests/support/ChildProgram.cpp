// ChildProgram: fork and exec with two pipes, and reads polled up to a deadline.
#include "tests/support/ChildProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

// Declared here so the constructor can copy this program's environment into the child's.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int millisecondsLeft(Clock::time_point until)
{
    // Clamped at 0 once the deadline has passed, because a negative timeout would make poll wait
    // with no limit.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

int exitCode(int status)
{
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A child killed by SIGKILL (9) gives 137; -1 covers any status that is neither an exit nor a
    // signal.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

} // namespace

ChildProgram::ChildProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                           const std::string& folder)
{
    // Everything the child needs is made before the fork: after it, only exec's own calls.
    std::vector<std::string> environment;
    // An entry is dropped when some `env` item has the same name up to and including '=', so
    // "HOME=/x" replaces "HOME=..." but not "HOMEDIR=...".
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& set : env)
            replaced = replaced || entry.compare(0, set.find('=') + 1, set, 0, set.find('=') + 1) == 0;
        if (!replaced) environment.push_back(entry);
    }
    environment.insert(environment.end(), env.begin(), env.end());
    std::vector<char*> argv, envp;
    // The pointers borrow the strings in `args` and `environment`, which outlive the fork and exec
    // below.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    int toChild[2], fromChild[2];
    // With no arguments or no pipe, pid_ stays -1 and both descriptors stay -1, so started() is
    // false and every other call returns at once. O_CLOEXEC keeps the pipe ends out of the exec'd
    // program; only the dup2 copies on 0 and 1 survive.
    if (args.empty() || pipe2(toChild, O_CLOEXEC) != 0) return;
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        // Exit code 126 means setup failed before exec and 127 means exec failed; finish() reports
        // these codes unchanged.
        if (dup2(toChild[0], 0) < 0 || dup2(fromChild[1], 1) < 0) _exit(126);
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // The parent drops the child's ends, so reads see end of file once the child exits, and
    // closing input_ ends the child's standard input.
    close(toChild[0]);
    close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
    // When fork failed, the parent's ends are closed as well.
    if (pid_ < 0) {
        close(input_);
        close(output_);
        input_ = output_ = -1;
    }
}

ChildProgram::~ChildProgram()
{
    if (input_ >= 0) close(input_);
    if (output_ >= 0) close(output_);
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        // Retried on EINTR so that the killed child is always reaped.
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

bool ChildProgram::send(const std::string& line)
{
    if (input_ < 0) return false;
    const std::string bytes = line + "\n";
    std::size_t done = 0;
    // A child that has ended makes the write fail (EPIPE) instead of ending this program.
    struct sigaction ignore{}, old{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &old);
    while (done < bytes.size()) {
        const ssize_t n = write(input_, bytes.data() + done, bytes.size() - done);
        // A write interrupted by a signal is retried, and a short write resumes at `done`.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    sigaction(SIGPIPE, &old, nullptr);
    return done == bytes.size();
}

bool ChildProgram::readLine(std::string& line, double seconds)
{
    const Clock::time_point until =
        Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    for (;;) {
        // Lines already buffered come out before any poll, so lines left over after the output
        // ended are still returned. The deadline is fixed once, so all the polls together wait at
        // most `seconds`.
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return true;
        }
        if (output_ < 0) return false;
        pollfd p{output_, POLLIN, 0};
        const int ready = poll(&p, 1, millisecondsLeft(until));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;  // out of time
        char buffer[4096];
        const ssize_t n = read(output_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // its output ended
        pending_.append(buffer, static_cast<std::size_t>(n));
        // seen_ also keeps a trailing partial line that never gets returned.
        seen_.append(buffer, static_cast<std::size_t>(n));
    }
}

int ChildProgram::finish(double seconds)
{
    if (input_ >= 0) close(input_);
    input_ = -1;
    // There is no child, or it was already reaped by an earlier call.
    if (pid_ <= 0) return -1;
    const Clock::time_point until =
        Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    for (;;) {
        int status = 0;
        // WNOHANG keeps the loop free to check the deadline and drain the output between checks.
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            pid_ = -1;
            return exitCode(status);
        }
        if (done < 0 && errno != EINTR) return -1;
        if (Clock::now() >= until) {
            kill(pid_, SIGKILL);
            while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
            }
            pid_ = -1;
            return -1;
        }
        // Its output is drained meanwhile, so a child writing much cannot block on a full pipe.
        if (output_ >= 0) {
            pollfd p{output_, POLLIN, 0};
            if (poll(&p, 1, 10) > 0) {
                char buffer[4096];
                const ssize_t n = read(output_, buffer, sizeof buffer);
                if (n > 0) seen_.append(buffer, static_cast<std::size_t>(n));
                // At end of file the loop stops polling and falls back to 10 ms sleeps.
                if (n == 0) {
                    close(output_);
                    output_ = -1;
                }
            }
        } else {
            usleep(10000);
        }
    }
}
