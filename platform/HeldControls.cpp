// HeldControls: key[] and the pad's last state, read together.
#include "platform/HeldControls.h"

#include <allegro.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>


namespace {

PadState padNow;
std::mutex padLock;  // the input thread sets what the game's thread reads

enum class StartUse { None, Escape, Space };
StartUse startUse = StartUse::None;

// The stick counts as input once it leaves this much of its rest.
const int StickAwake = 8000;

// Taps: the keyboard's thread stores the look (count of settles, from 1) a press came in; the game's
// thread turns a fresh one into a tap seen, which lasts until the next settle or TapMillis.
using Clock = std::chrono::steady_clock;
std::atomic<long> looks{1};
std::array<std::atomic<long>, KEY_MAX> pressedIn{};  // 0: no press waiting to be seen
std::array<bool, KEY_MAX> tapSeen{};
std::array<Clock::time_point, KEY_MAX> tapSeenAt{};

int direction(bool less, bool more)
{
    return (more ? 1 : 0) - (less ? 1 : 0);
}

} // namespace

void HeldControls::setPad(const PadState& pad)
{
    std::lock_guard<std::mutex> hold(padLock);
    padNow = pad;
}

PadState HeldControls::pad()
{
    std::lock_guard<std::mutex> hold(padLock);
    return padNow;
}

bool HeldControls::held(int scancode)
{
    if (scancode <= 0 || scancode >= KEY_MAX) return false;
    std::size_t k = std::size_t(scancode);
    long in = pressedIn[k].exchange(0);
    Clock::time_point now = Clock::now();
    if (in != 0 && in >= looks.load() - 1) {
        tapSeen[k] = true;
        tapSeenAt[k] = now;
    }
    if (tapSeen[k] && now - tapSeenAt[k] > std::chrono::milliseconds(TapMillis)) tapSeen[k] = false;
    return key[k] || tapSeen[k];
}

void HeldControls::keyEvent(int scancode)
{
    int k = scancode & 0x7f;
    if ((scancode & 0x80) == 0 && k > 0 && k < KEY_MAX) pressedIn[std::size_t(k)].store(looks.load());
}

void HeldControls::listen()
{
    keyboard_lowlevel_callback = keyEvent;
}

void HeldControls::settle()
{
    tapSeen.fill(false);
    looks.fetch_add(1);
}

int HeldControls::directionX()
{
    int keys = direction(held(KEY_LEFT) || held(KEY_A), held(KEY_RIGHT) || held(KEY_D));
    return keys != 0 ? keys : pad().padX;
}

int HeldControls::directionY()
{
    int keys = direction(held(KEY_UP) || held(KEY_W), held(KEY_DOWN) || held(KEY_S));
    return keys != 0 ? keys : pad().padY;
}

bool HeldControls::keyDown(int scancode, bool inWave)
{
    PadState p = pad();
    // Start means what it meant when it went down, until it is let go: the press that pauses is
    // not also the one that resumes, nor does the one that resumes fire in the wave.
    if (!p.start) startUse = StartUse::None;
    else if (startUse == StartUse::None) startUse = inWave ? StartUse::Escape : StartUse::Space;
    if (scancode == KEY_SPACE)
        return held(KEY_SPACE) || held(KEY_ENTER) || p.fire || (startUse == StartUse::Space && !inWave);
    if (scancode == KEY_ESC) return held(KEY_ESC) || p.back || startUse == StartUse::Escape;
    return held(scancode);
}

bool HeldControls::anyHeld()
{
    for (int i = 1; i < KEY_MAX; ++i)
        if (key[i]) return true;
    PadState p = pad();
    return p.fire || p.back || p.start || p.padX || p.padY || std::abs(p.stickX) > StickAwake ||
           std::abs(p.stickY) > StickAwake;
}
