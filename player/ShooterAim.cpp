// ShooterAim: the mouse's place or the keys' own aim, handed to the recording seam.
#include "player/ShooterAim.h"

#include "platform/HeldControls.h"
#include "platform/MouseSeam.h"
#include "recording/RecordSeam.h"

namespace {

KeyAim ramp;
bool keysAim = false;  // held directions moved the aim since the mouse last moved
bool seen = false;     // the mouse has been read once since reset
int mouseX = 0;
int mouseY = 0;
int aimX = 0;
int aimY = 0;
int places = 0;        // MouseSeam's place count when the aim last took a place from it

} // namespace

void ShooterAim::read(int& x, int& y)
{
    int mx = 0;
    int my = 0;
    MouseSeam::readLive(mx, my);
    // A pointer that moved to where the game put it is not a hand on the mouse.
    bool placedThere = MouseSeam::placeCount() > 0 && mx == MouseSeam::placedX() && my == MouseSeam::placedY();
    if (!seen || ((mx != mouseX || my != mouseY) && !placedThere)) {
        keysAim = false;  // a hand on the mouse takes over
        ramp.reset();
    }
    seen = true;
    mouseX = mx;
    mouseY = my;
    PadState pad = HeldControls::pad();
    int dx = 0;
    int dy = 0;
    ramp.step(HeldControls::directionX(), HeldControls::directionY(), pad.stickX, pad.stickY, dx, dy);
    if (!keysAim && (dx != 0 || dy != 0)) {
        keysAim = true;
        aimX = mx;
        aimY = my;
        places = MouseSeam::placeCount();
    }
    if (keysAim) {
        // Where the game sent the pointer (the shooter stopped there) the aim goes on from.
        if (MouseSeam::placeCount() != places) {
            places = MouseSeam::placeCount();
            aimX = MouseSeam::placedX();
            aimY = MouseSeam::placedY();
        }
        aimX += dx;
        aimY += dy;
        x = aimX;
        y = aimY;
    } else {
        x = mx;
        y = my;
    }
    RecordSeam::pointer(x, y);
}

void ShooterAim::reset()
{
    ramp.reset();
    keysAim = false;
    seen = false;
}

bool ShooterAim::keysLead() { return keysAim; }
