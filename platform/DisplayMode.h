// DisplayMode: opens the window or the full screen at the largest whole scale the desktop allows,
// shows the game's 640 x 480 frames on it scaled (sharp square blocks, black around; by the X
// server where it can), holds the mouse to the picture, and takes the window manager's own
// full-screen request as the player's choice.
#pragma once

#include <allegro.h>

#include <functional>
#include <vector>

#include "platform/DisplayScale.h"

class DisplayMode {
public:
    using ModeSetter = int (*)(int card, int w, int h, int virtualW, int virtualH);

    // One mode to ask the library for, and how the picture sits on it.
    struct Choice {
        int card;
        int w, h;
        int factor;
        bool desktopFullScreen = false;  // a window the window manager is asked to make full screen
    };
    // The modes to try, best first: the scaled window (when the desktop has room for more than
    // 1x) then the 640 x 480 window; or full screen at the display's own size then the 640 x 480
    // full screen. With `managed` (a window manager offers full screen) full screen is first a
    // window of the display's size that the window manager makes full screen. A size of 0 or less
    // is unknown.
    static std::vector<Choice> choices(bool windowed, int desktopW, int desktopH, bool managed = false);

    // Sets the first of choices() the setter grants and takes up its scale: the window's name,
    // class and icon, the mouse held to the picture, the library's pointer hidden. False (with no
    // display left) when none is granted. The desktop's size is read before the first mode is set.
    static bool open(bool windowed, ModeSetter setter);
    // The scale in use (1x at the top left until a mode is open).
    static const DisplayScale& scale();
    // Tests: take up a scale without a display.
    static void useScale(const DisplayScale& scale);
    // Holds the library's mouse range to the picture (after install_mouse and every new mode).
    static void holdMouse();

    // Shows a 640 x 480 picture on the screen at the scale in use; masked: where the picture holds
    // its mask colour the screen keeps what it showed.
    static void show(BITMAP* picture, bool masked);
    // Copies src into dst at (x, y), each pixel a factor x factor block (rows repeated with memcpy);
    // masked leaves dst alone where src holds its mask colour. Both of the same colour depth.
    static void scaleInto(BITMAP* src, BITMAP* dst, int x, int y, int factor, bool masked);
    // Frees the scaled copy of the screen, the server's copy and the pointer's hold.
    static void release();
    // Takes up the window manager's own full-screen change, if there was one (from show()).
    static void followDesktop();
    // Called with the new mode when the window manager switched it on its own (to keep the choice).
    static void onDesktopSwitch(std::function<void(bool windowed)> kept);
};
