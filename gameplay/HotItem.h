// HotItem: a text with a hover rectangle, the hover rule shared by the menu, settings and about
// screens, and the magnifier that shows a hovered rectangle at twice its size.
#pragma once

#include <allegro.h>

struct HotItem {
    const char* text;
    int textX, textY;  // where the text is drawn
    int X, Y, w, h;    // hover rectangle
    int code;          // the item's code remembered while hovered

    // The pointer is over the item inside the rectangle, all bounds exclusive.
    bool contains(int x, int y) const { return X < x && x < X + w && Y < y && y < Y + h; }
};

// Redraws the rectangle (X, Y, w, h) of bmp at twice its size, same left edge and vertical centre.
void magnifyRegion(BITMAP* bmp, int X, int Y, int w, int h);
// Fire on the menus: the left mouse button or Space as the hand holds them (a menu is never recorded).
bool fireIsDown();
