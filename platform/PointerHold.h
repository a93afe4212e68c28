// PointerHold: keeps the desktop's pointer inside the game's picture while a wave is played, in the
// window and in full screen, however fast the hand: the X server confines it (a pointer grab
// confined to an input-only window laid over the picture), so it never shows beside the window
// and the picture's edge is the shooter's edge. Released when the wave pauses or ends and when
// the window loses the focus (the wave then pauses).
#pragma once

class DisplayScale;

class PointerHold {
public:
    // Holds the pointer to the picture (where the display shows it) when it is not held yet (tried again at most every 100 ms
    // while the server refuses, e.g. while another program holds the pointer).
    static void hold(const DisplayScale& picture);
    // Lets the pointer go.
    static void release();
    // True while the pointer is held (tests and the wave).
    static bool held();
    // Forgets the window laid over the picture (before a mode changes: the library may replace
    // its window).
    static void forget();
};
