// ShooterAim: where the shooter is steered to on each tick, from the mouse or from held keys and a
// pad's stick. The mouse leads while it moves, exactly as it always has; held directions move an
// aim of their own from where the shooter was sent last. Either way the place passes the recording
// seam as the pointer does, so a game played with keys or a pad replays without them. Where the game
// puts the pointer (MouseSeam::place: the shooter stopped at an edge or a mushroom) the aim goes too.
// A value kept with the shooter, so a copy of the game steers on as the original would.
#pragma once

#include "player/KeyAim.h"

class RecordSeam;

class ShooterAim {
public:
    // The aim for this tick in game pixels, as seam passes it (one call per tick of the shooter's
    // movement).
    void read(int& x, int& y, RecordSeam& seam);
    // The mouse leads again and a held key starts slowly (tests).
    void reset();
    // True while held directions, not the mouse, set the aim.
    bool keysLead() const { return keysAim_; }

private:
    KeyAim ramp_;
    bool keysAim_ = false;  // held directions moved the aim since the mouse last moved
    bool seen_ = false;     // the mouse has been read once since reset
    int mouseX_ = 0;
    int mouseY_ = 0;
    int aimX_ = 0;
    int aimY_ = 0;
    int places_ = 0;        // MouseSeam's place count when the aim last took a place from it
};
