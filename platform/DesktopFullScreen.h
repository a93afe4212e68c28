// DesktopFullScreen: full screen as today's desktops do it: the game's own managed window asked to
// cover the display through the window manager (the freedesktop hint _NET_WM_STATE_FULLSCREEN),
// and the window manager's own full-screen request (its window menu, wmctrl) noticed, so the game
// can take it as the player's choice.
#pragma once

class DesktopFullScreen {
public:
    // True when a window manager runs that offers the full-screen state.
    static bool offered();
    // Asks the window manager to put the game's window in (or out of) full screen; the state the
    // game expects from now on.
    static void ask(bool on);
    // The window is now shown the way `on` says (a new mode): the state the game expects.
    static void expect(bool on);
    // Reads the window's state (at most every 250 ms, from the frame loop). True, with `on` set,
    // when the window manager changed it on its own to other than the game expects: the player
    // asked the desktop for full screen (on) or for the window (off).
    static bool desktopChanged(bool& on);
};
