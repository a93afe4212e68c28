// MouseSeam: the game's only way to read and place the mouse pointer, so tests can drive it and
// see where the game put it (without a mouse driver Allegro ignores position_mouse). It speaks in
// game pixels; the display may show each as a block of screen pixels (DisplayMode's scale).
#pragma once

class MouseSeam {
public:
    // Polls when the driver needs it, unpacks both screen coordinates from the one mouse_pos
    // value and gives the game pixel they show (the live pointer; a game reads it through the
    // recording seam).
    static void readLive(int& x, int& y);
    // Puts the pointer on the screen pixel that shows game pixel (x, y), the one nearest to where
    // it is; a pointer already on that game pixel is left alone (a warp drops motion on its way),
    // so no part of a hand's motion is lost at any scale. Remembered for tests.
    static void place(int x, int y);
    // True while bit 0 of mouse_b (the left button) is set.
    static bool leftButtonLive();

    // What the last place() asked for, and how many calls there were (for tests).
    static int placedX();
    static int placedY();
    static int placeCount();
    // The screen pixel place() last moved the pointer to, and how many times it moved it (tests).
    static int warpedX();
    static int warpedY();
    static int warpCount();
    static void resetRecord();
};
