// KeyAim: the ramp of a held key, the stick's dead zone, and whole pixels out of parts of pixels.
#include "player/KeyAim.h"

#include <cstdlib>

int KeyAim::keySpeed(int heldTicks)
{
    if (heldTicks < CreepTicks) return CreepSpeed;
    int into = heldTicks - CreepTicks;
    if (into >= RampTicks) return FullSpeed;
    return CreepSpeed + (FullSpeed - CreepSpeed) * into / RampTicks;
}

int KeyAim::stickSpeed(int value)
{
    int size = std::abs(value);
    if (size > StickMax) size = StickMax;
    if (size <= StickDeadZone) return 0;
    int speed = FullSpeed * (size - StickDeadZone) / (StickMax - StickDeadZone);
    return value < 0 ? -speed : speed;
}

int KeyAim::Axis::step(int key, int stick)
{
    int speed = 0;
    if (key != 0) {
        if (key != direction) {
            held = 0;
            part = 0;
        }
        speed = key * keySpeed(held++);
    } else {
        held = 0;
        speed = stickSpeed(stick);
        if (speed == 0) part = 0;  // let go: the next press starts afresh
    }
    direction = key;
    part += speed;
    int whole = part / Milli;  // toward zero, both ways
    part -= whole * Milli;
    return whole;
}

void KeyAim::step(int keyX, int keyY, int stickX, int stickY, int& dx, int& dy)
{
    dx = x_.step(keyX, stickX);
    dy = y_.step(keyY, stickY);
}

void KeyAim::reset()
{
    x_ = Axis();
    y_ = Axis();
}
