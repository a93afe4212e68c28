// SoundOutput: pulls the mix at real-time pace, from an SDL audio device, SDL's silent "dummy"
// device, or, when SDL has no output at all, a clock thread of our own that discards it.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SoundOutput {
public:
    // Fills `frames` stereo frames (left, right interleaved) at the output rate.
    using RenderFn = void (*)(void* user, int16_t* stereo, int frames);

    enum class Kind { Closed, Device, Clock };

    SoundOutput() = default;
    ~SoundOutput() { close(); }
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Starts pulling at `rate` Hz. Tries the device SDL chooses (or the driver the environment
    // names), then SDL's dummy driver, then the clock thread; with `useSdl` false, the clock
    // thread only. Returns false only when even the thread cannot start.
    bool open(int rate, RenderFn render, void* user, bool useSdl = true);
    void close();

    Kind kind() const { return kind_; }
    // "sdl:<driver>" or "clock", empty while closed.
    const std::string& name() const { return name_; }
    int rate() const { return rate_; }
    // Held around every render; the game thread holds it while it changes what is rendered.
    std::mutex& mutex() { return mutex_; }
    // Stereo frames rendered since open.
    uint64_t framesRendered() const { return frames_.load(); }

private:
    bool openSdl(const char* forcedDriver);
    void closeSdl();
    bool startClock();
    void clockLoop();
    void pull(int16_t* stereo, int frames);
    static void sdlCallback(void* self, uint8_t* stream, int bytes);

    Kind kind_ = Kind::Closed;
    std::string name_;
    int rate_ = 0;
    RenderFn render_ = nullptr;
    void* user_ = nullptr;
    std::mutex mutex_;
    std::atomic<uint64_t> frames_{0};
    uint32_t device_ = 0;
    bool sdlAudioInit_ = false;
    std::thread clock_;
    std::atomic<bool> clockStop_{false};
    std::vector<int16_t> clockBuffer_;
};
