// TextEffect: one running text effect (a floating score or a caption), its picture and fade state.
#pragma once

#include <allegro.h>

#include <memory>

struct TextEffect {
    int x = 0;
    int y = 0;
    // The text rendered once when the effect starts; never drawn into again, so a copy of the
    // effect (a snapshot of the game) shares it, and the last copy frees it.
    std::shared_ptr<BITMAP> image;
    int alpha = 255;
    int countdown = 10;
    bool fadeOut = false;
};
