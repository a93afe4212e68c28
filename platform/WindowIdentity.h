// WindowIdentity: what a desktop knows the game's window by: the title "Scolopendra", the class
// name "scolopendra" and the game's icon (icon.pcx), so task bars and window lists show it.
#pragma once

class WindowIdentity {
public:
    // Title, class name and icon, given before a mode is set: the library's managed window exists
    // from start-up and is first shown (mapped) inside set_gfx_mode, so a window manager and task
    // bar see it with them from its first moment. A missing or broken icon.pcx only leaves the
    // icon out (with a line on standard error). Nothing happens without X11.
    static void name();
    // The same after a mode is set, for the full-screen window the library opens and shows inside
    // set_gfx_mode (an override-redirect window, which no window manager manages).
    static void apply();
};
