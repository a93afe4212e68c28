// KeyAim: how held direction keys and a stick move the shooter's aim, in thousandths of a game pixel
// per 1 ms tick. A key starts slowly, so a tap aims by a few pixels, then ramps to full speed, so a
// held key crosses the 616 px of the zone in about a second; a stick's speed follows its deflection.
#pragma once

class KeyAim {
public:
    static constexpr int Milli = 1000;         // speeds are in thousandths of a pixel per tick
    static constexpr int CreepSpeed = 30;      // the first CreepTicks of a press: 3.6 px
    static constexpr int CreepTicks = 120;
    static constexpr int RampTicks = 300;      // then rising evenly to full speed
    static constexpr int FullSpeed = 900;
    static constexpr int StickDeadZone = 8000;  // of the stick's 32767
    static constexpr int StickMax = 32767;

    // Speed of a key held for heldTicks ticks before this one.
    static int keySpeed(int heldTicks);
    // Speed (signed) of a stick deflected by value (-32768 .. 32767); 0 inside the dead zone.
    static int stickSpeed(int value);

    // One tick: keyX and keyY are the held directions (-1, 0, +1), stickX and stickY the stick's
    // deflection; dx and dy get the whole pixels the aim moves this tick. A key wins over the stick.
    void step(int keyX, int keyY, int stickX, int stickY, int& dx, int& dy);
    // Forgets held time and parts of pixels (a new wave, the mouse taking over).
    void reset();

private:
    struct Axis {
        int direction = 0;  // the key held on the last tick
        int held = 0;       // ticks it has been held
        int part = 0;       // thousandths of a pixel not yet moved
        int step(int key, int stick);
    };
    Axis x_;
    Axis y_;
};
