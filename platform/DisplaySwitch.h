// DisplaySwitch: changes the display between the window and full screen at once (each at the
// scale the desktop allows, else at 640 x 480). When the new mode cannot be set the library has
// no display left, so the previous mode is set again.
#pragma once

class DisplaySwitch {
public:
    using ModeSetter = int (*)(int card, int w, int h, int virtualW, int virtualH);

    // Asks for the window (true) or full screen (false); true when that mode is now in use, false
    // when the previous mode had to be set again. Ends the program with a message when neither
    // mode can be had.
    static bool change(bool windowed);
    // Tests replace set_gfx_mode; nullptr restores it.
    static void setModeSetter(ModeSetter setter);
};
