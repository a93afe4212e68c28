// AboutPages: the three help pages of the about screens: their texts in place and the game's own
// objects drawn beside them (the cast of creatures, the four kinds of field cell, the shooter).
#pragma once

#include <allegro.h>

struct GameObjects;

class AboutPages {
public:
    static const int Count = 3;

    // Draws page 1, 2 or 3 onto bmp (cleared first); any other page draws nothing.
    static void draw(BITMAP* bmp, int page, GameObjects& game);
    // One tick of the page's walking shooter (the rest of the cast steps in AboutScreens::tick).
    static void stepCast(int page, GameObjects& game);
    // The page's title, or null for a page that does not exist.
    static const char* title(int page);
    // The page's credit line (in the caption font at the bottom), or null.
    static const char* credit(int page);
};
