// Bullet: the player's single shot. It climbs one pixel every two ticks, drags three fading
// ghost images behind it and is used up by the first target whose mask meets it.
#pragma once

#include <allegro.h>

#include "sprites/PictureHold.h"
#include "sprites/PixelMask.h"

class Bullet {
public:
    // Loads bullet.pcx and builds its mask; no bullet in flight.
    Bullet();

    // Starts a bullet whose bottom edge is at fy and top-left x is fx; ignored while one flies.
    void fire(int fx, int fy);
    // True (and the bullet is gone) when mask placed at (mx, my) shares a pixel with the bullet.
    bool hit(const PixelMask& mask, int mx, int my);
    // One tick of movement.
    void update();
    // The ghosts, then the bullet; nothing when no bullet flies.
    void draw(BITMAP* bmp);
    // No bullet, trail reset.
    void clear();
    bool inFlight() const { return flying; }

    // Top-left of the bullet; both -10 when no bullet is in flight.
    int x;
    int y;

private:
    struct TrailPoint {
        int x;
        int y;
    };

    void retire();

    int countdown;
    BITMAP* image;
    PixelMask* mask;
    PictureHold pictures_;  // what the pointers above show: freed with the last copy
    TrailPoint trail[3];
    bool flying;
};
