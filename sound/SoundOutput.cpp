// SoundOutput: pulls the mix at real-time pace, from an SDL audio device, SDL's silent "dummy"
// device, or, when SDL has no output at all, a clock thread of our own that discards it.
#include "sound/SoundOutput.h"

#include <SDL.h>

#include "sound/AlsaQuiet.h"

#include <chrono>
#include <cstdio>

namespace {
constexpr int kDeviceFrames = 1024;  // frames per SDL callback: about 23 ms at 44100 Hz
constexpr int kClockFrames = 256;    // frames per render of the clock thread
}  // namespace

bool SoundOutput::open(int rate, RenderFn render, void* user, bool useSdl)
{
    close();
    rate_ = rate;
    render_ = render;
    user_ = user;
    frames_ = 0;
    if (useSdl) {
        AlsaQuiet::install();  // SDL's ALSA back end would print its raw errors on the terminal
        if (openSdl(nullptr)) return true;
        std::string why = SDL_GetError();
        if (openSdl("dummy")) {
            std::fprintf(stderr, "Sound: no audio device (%s); playing silently.\n", why.c_str());
            return true;
        }
        std::fprintf(stderr, "Sound: no audio output (%s); playing silently.\n", SDL_GetError());
    }
    return startClock();
}

void SoundOutput::close()
{
    if (kind_ == Kind::Device) closeSdl();
    if (clock_.joinable()) {
        clockStop_ = true;
        clock_.join();
    }
    kind_ = Kind::Closed;
    name_.clear();
}

// forcedDriver null: the driver the environment names, else SDL's own choice.
bool SoundOutput::openSdl(const char* forcedDriver)
{
    if (forcedDriver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, forcedDriver, SDL_HINT_OVERRIDE);
    bool up = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (forcedDriver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!up) return false;
    sdlAudioInit_ = true;
    SDL_AudioSpec want{};
    want.freq = rate_;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kDeviceFrames;
    want.callback = sdlCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to what the device takes
    if (device_ == 0) {
        closeSdl();
        return false;
    }
    kind_ = Kind::Device;
    const char* driver = SDL_GetCurrentAudioDriver();
    name_ = std::string("sdl:") + (driver ? driver : "?");
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SoundOutput::closeSdl()
{
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a running callback
    device_ = 0;
    if (sdlAudioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudioInit_ = false;
}

bool SoundOutput::startClock()
{
    clockBuffer_.assign(2 * kClockFrames, 0);
    clockStop_ = false;
    clock_ = std::thread(&SoundOutput::clockLoop, this);
    kind_ = Kind::Clock;
    name_ = "clock";
    return true;
}

// Renders whatever real time has made due, in small pieces, then sleeps a little.
void SoundOutput::clockLoop()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    uint64_t done = 0;
    while (!clockStop_) {
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        uint64_t due = uint64_t(seconds * rate_);
        if (due > done + uint64_t(rate_)) done = due - uint64_t(rate_);  // after a long stall, drop all but 1 s
        while (done + kClockFrames <= due && !clockStop_) {
            pull(clockBuffer_.data(), kClockFrames);
            done += kClockFrames;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
}

void SoundOutput::pull(int16_t* stereo, int frames)
{
    std::lock_guard<std::mutex> hold(mutex_);
    render_(user_, stereo, frames);
    frames_ += uint64_t(frames);
}

void SoundOutput::sdlCallback(void* self, uint8_t* stream, int bytes)
{
    static_cast<SoundOutput*>(self)->pull(reinterpret_cast<int16_t*>(stream), bytes / 4);
}
