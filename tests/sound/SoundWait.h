// Waiting for the audio thread in tests: polls a condition with short sleeps, up to a generous limit.
#pragma once

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

// True as soon as done() holds; false if it still does not after `limitSeconds`.
template <typename Done>
bool waitFor(Done done, int limitSeconds = 20)
{
    for (int i = 0; i < limitSeconds * 200; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

// Sets (or with null, removes) an environment variable while alive; restores it afterwards.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name)
    {
        const char* old = std::getenv(name);
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvVar()
    {
        if (hadOld_) setenv(name_.c_str(), old_.c_str(), 1);
        else unsetenv(name_.c_str());
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    std::string name_;
    std::string old_;
    bool hadOld_ = false;
};
