// MouseSeam: the game's only way to read and place the mouse pointer, so tests can drive it and
// see where the game put it (without a mouse driver Allegro ignores position_mouse).
#pragma once

class MouseSeam {
public:
    // Polls when the driver needs it, then unpacks both coordinates from the one mouse_pos value.
    static void read(int& x, int& y);
    // position_mouse, remembered for tests.
    static void place(int x, int y);
    // True while bit 0 of mouse_b (the left button) is set.
    static bool leftButton();

    // What the last place() asked for, and how many calls there were (for tests).
    static int placedX();
    static int placedY();
    static int placeCount();
    static void resetRecord();
};
