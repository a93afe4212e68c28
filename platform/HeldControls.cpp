// HeldControls: key[] and the pad's last state, read together.
#include "platform/HeldControls.h"

#include <allegro.h>

#include <cstdlib>
#include <mutex>


namespace {

PadState padNow;
std::mutex padLock;  // the input thread sets what the game's thread reads

enum class StartUse { None, Escape, Space };
StartUse startUse = StartUse::None;

// The stick counts as input once it leaves this much of its rest.
const int StickAwake = 8000;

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

int HeldControls::directionX()
{
    int keys = direction(key[KEY_LEFT] || key[KEY_A], key[KEY_RIGHT] || key[KEY_D]);
    return keys != 0 ? keys : pad().padX;
}

int HeldControls::directionY()
{
    int keys = direction(key[KEY_UP] || key[KEY_W], key[KEY_DOWN] || key[KEY_S]);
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
        return key[KEY_SPACE] || key[KEY_ENTER] || p.fire || (startUse == StartUse::Space && !inWave);
    if (scancode == KEY_ESC) return key[KEY_ESC] || p.back || startUse == StartUse::Escape;
    return key[scancode] != 0;
}

bool HeldControls::anyHeld()
{
    for (int i = 1; i < KEY_MAX; ++i)
        if (key[i]) return true;
    PadState p = pad();
    return p.fire || p.back || p.start || p.padX || p.padY || std::abs(p.stickX) > StickAwake ||
           std::abs(p.stickY) > StickAwake;
}
