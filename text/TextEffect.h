// TextEffect: one running text effect (a floating score or a caption), its picture and fade state.
#pragma once

#include <allegro.h>

struct TextEffect {
    int x = 0;
    int y = 0;
    BITMAP* image = nullptr;  // the text rendered once when the effect starts; owned
    int alpha = 255;
    int countdown = 10;
    bool fadeOut = false;
};
