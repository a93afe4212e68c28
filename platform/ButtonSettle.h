// ButtonSettle: after a new display mode the library may still believe the left button down: the
// release of the press that switched went to a window that is gone. For a few seconds after a
// mode is set, a button the library holds down that the X server says is up is released by a
// release event sent to the game's own window, so the next click counts.
#pragma once

class ButtonSettle {
public:
    // A new mode was set: watch the button for a while.
    static void afterNewMode();
    // From the frame loop: sends the missing release when the library and the server disagree.
    static void check();
};
