// HeldControls: key[] and the pad's last state, read together.
#include "platform/HeldControls.h"

#include <allegro.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <vector>


namespace {

PadState padNow;
std::mutex padLock;  // the input thread sets what the game's thread reads

enum class StartUse { None, Escape, Space };
StartUse startUse = StartUse::None;

// The stick counts as input once it leaves this much of its rest.
const int StickAwake = 8000;

// Taps: an input thread stores the look (count of settles, from 1) a press came in; the game's
// thread turns a fresh one into a tap seen, which lasts until the next settle or TapMillis.
using Clock = std::chrono::steady_clock;
std::atomic<long> looks{1};

struct Taps {
    explicit Taps(std::size_t n) : pressedIn(n), seen(n), seenAt(n) {}
    std::vector<std::atomic<long>> pressedIn;  // 0: no press waiting to be seen
    std::vector<bool> seen;
    std::vector<Clock::time_point> seenAt;

    void press(std::size_t i) { pressedIn[i].store(looks.load()); }
    // Whether control i was tapped since the game last looked (game thread only).
    bool tapped(std::size_t i)
    {
        long in = pressedIn[i].exchange(0);
        Clock::time_point now = Clock::now();
        if (in != 0 && in >= looks.load() - 1) {
            seen[i] = true;
            seenAt[i] = now;
        }
        if (seen[i] && now - seenAt[i] > std::chrono::milliseconds(HeldControls::TapMillis)) seen[i] = false;
        return seen[i];
    }
};
Taps keyTaps(KEY_MAX);

// The pad's controls a tap can press: the d-pad's four ways, fire, back and Start.
enum PadControl { PadLeft, PadRight, PadUp, PadDown, PadFire, PadBack, PadStart, PadControls };
Taps padTaps(PadControls);

bool isDown(const PadState& p, int control)
{
    switch (control) {
    case PadLeft: return p.padX < 0;
    case PadRight: return p.padX > 0;
    case PadUp: return p.padY < 0;
    case PadDown: return p.padY > 0;
    case PadFire: return p.fire;
    case PadBack: return p.back;
    default: return p.start;
    }
}

void pressDown(PadState& p, int control)
{
    switch (control) {
    case PadLeft: p.padX = p.padX == 0 ? -1 : p.padX; break;
    case PadRight: p.padX = p.padX == 0 ? 1 : p.padX; break;
    case PadUp: p.padY = p.padY == 0 ? -1 : p.padY; break;
    case PadDown: p.padY = p.padY == 0 ? 1 : p.padY; break;
    case PadFire: p.fire = true; break;
    case PadBack: p.back = true; break;
    default: p.start = true;
    }
}

int direction(bool less, bool more)
{
    return (more ? 1 : 0) - (less ? 1 : 0);
}

} // namespace

void HeldControls::setPad(const PadState& pad)
{
    std::lock_guard<std::mutex> hold(padLock);
    for (int c = 0; c < PadControls; ++c)
        if (isDown(pad, c) && !isDown(padNow, c)) padTaps.press(std::size_t(c));
    padNow = pad;
}

PadState HeldControls::pad()
{
    PadState p;
    {
        std::lock_guard<std::mutex> hold(padLock);
        p = padNow;
    }
    // A press let go again before the game looked still counts, as a key's tap does.
    for (int c = 0; c < PadControls; ++c)
        if (padTaps.tapped(std::size_t(c))) pressDown(p, c);
    return p;
}

bool HeldControls::held(int scancode)
{
    if (scancode <= 0 || scancode >= KEY_MAX) return false;
    std::size_t k = std::size_t(scancode);
    bool tapped = keyTaps.tapped(k);
    return key[k] || tapped;
}

void HeldControls::keyEvent(int scancode)
{
    int k = scancode & 0x7f;
    if ((scancode & 0x80) == 0 && k > 0 && k < KEY_MAX) keyTaps.press(std::size_t(k));
}

void HeldControls::listen()
{
    keyboard_lowlevel_callback = keyEvent;
}

void HeldControls::settle()
{
    keyTaps.seen.assign(keyTaps.seen.size(), false);
    padTaps.seen.assign(padTaps.seen.size(), false);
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
