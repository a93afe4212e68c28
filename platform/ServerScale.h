// ServerScale: shows the game's 640 x 480 frames scaled by the X server. Each frame goes up once at
// 640 x 480 (through shared memory where the server offers it) into a pixmap, and the X Rendering
// Extension draws it onto the window through a scaling transform with the nearest filter: sharp
// square blocks, and a frame costs the game the same at any size. Where the server or the display
// lacks what this needs (no XRender, a colour layout other than the frame's 32-bit one, not X11),
// start() says no and the picture is scaled in memory as before.
#pragma once

#include <allegro.h>

#include "platform/DisplayScale.h"

class ServerScale {
public:
    // Takes up the scale of the mode just set; true when the server scales from now on. Not for
    // 1x (the library's own blit is as cheap), nor when SCOLOPENDRA_CPU_SCALE is set (measuring
    // the old way on the same machine).
    static bool start(const DisplayScale& scale);
    // True while frames go to the server.
    static bool active();
    // Shows a 640 x 480 picture; masked keeps what was shown where the picture holds its mask
    // colour. False (nothing done) when not active or the picture is not 32-bit.
    static bool show(BITMAP* picture, bool masked);
    // Frees the server's pixmap and pictures and the shared memory (before a mode changes).
    static void stop();
};
