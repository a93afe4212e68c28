// WindowIdentity: what a desktop knows the game's window by: the title "Scolopendra", the class
// name "scolopendra" and the game's icon (icon.pcx), so task bars and window lists show it.
#pragma once

class WindowIdentity {
public:
    // The class name, given before a mode is set: a window manager reads it when the window is
    // first shown.
    static void name();
    // Title, class name and icon of the window now open; a missing or broken icon.pcx only leaves
    // the icon out (with a line on standard error). Nothing happens without an X11 window.
    static void apply();
};
