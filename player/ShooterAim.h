// ShooterAim: where the shooter is steered to on each tick, from the mouse or from held keys and a
// pad's stick. The mouse leads while it moves, exactly as it always has; held directions move an
// aim of their own from where the shooter was sent last. Either way the place passes the recording
// seam as the pointer does, so a game played with keys or a pad replays without them. Where the game
// puts the pointer (MouseSeam::place: the shooter stopped at an edge or a mushroom) the aim goes too.
#pragma once

#include "player/KeyAim.h"

class ShooterAim {
public:
    // The aim for this tick in game pixels (one call per tick of the shooter's movement).
    static void read(int& x, int& y);
    // The mouse leads again and a held key starts slowly (a new wave, tests).
    static void reset();
    // True while held directions, not the mouse, set the aim.
    static bool keysLead();
};
