// SpriteFrame: one animation frame, a bitmap and the collision mask built from it, and the helper
// that cuts a row of frames from a sprite sheet.
#pragma once

#include <allegro.h>
#include <vector>

#include "player/PixelMask.h"

struct SpriteFrame {
    BITMAP* image = nullptr;
    PixelMask* mask = nullptr;
};

// Frames cut from sheet: count frames of w x h, frame i at (x0 + stepX * i, y0); each owns its bitmap and mask.
std::vector<SpriteFrame> cutFrames(BITMAP* sheet, int x0, int y0, int stepX, int w, int h, int count);
// Releases the bitmaps and masks of frames and empties the list.
void destroyFrames(std::vector<SpriteFrame>& frames);
