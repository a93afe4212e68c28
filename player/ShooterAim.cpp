// ShooterAim: the mouse's place or the keys' own aim, handed to the recording seam.
#include "player/ShooterAim.h"

#include "platform/HeldControls.h"
#include "platform/MouseSeam.h"
#include "recording/RecordSeam.h"

void ShooterAim::read(int& x, int& y, RecordSeam& seam)
{
    if (!seam.handsOn()) {  // a replay: the aim is the recording's
        seam.pointer(x, y);
        return;
    }
    int mx = 0;
    int my = 0;
    MouseSeam::readLive(mx, my);
    // A pointer that moved to where the game put it is not a hand on the mouse.
    bool placedThere = MouseSeam::placeCount() > 0 && mx == MouseSeam::placedX() && my == MouseSeam::placedY();
    if (!seen_ || ((mx != mouseX_ || my != mouseY_) && !placedThere)) {
        keysAim_ = false;  // a hand on the mouse takes over
        ramp_.reset();
    }
    seen_ = true;
    mouseX_ = mx;
    mouseY_ = my;
    PadState pad = HeldControls::pad();
    int dx = 0;
    int dy = 0;
    ramp_.step(HeldControls::directionX(), HeldControls::directionY(), pad.stickX, pad.stickY, dx, dy);
    if (!keysAim_ && (dx != 0 || dy != 0)) {
        keysAim_ = true;
        aimX_ = mx;
        aimY_ = my;
        places_ = MouseSeam::placeCount();
    }
    if (keysAim_) {
        // Where the game sent the pointer (the shooter stopped there) the aim goes on from.
        if (MouseSeam::placeCount() != places_) {
            places_ = MouseSeam::placeCount();
            aimX_ = MouseSeam::placedX();
            aimY_ = MouseSeam::placedY();
        }
        aimX_ += dx;
        aimY_ += dy;
        x = aimX_;
        y = aimY_;
    } else {
        x = mx;
        y = my;
    }
    seam.pointer(x, y);
}

void ShooterAim::reset()
{
    ramp_.reset();
    keysAim_ = false;
    seen_ = false;
}

