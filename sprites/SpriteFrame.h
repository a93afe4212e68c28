// SpriteFrame: one animation frame, a bitmap and the collision mask built from it, and the helpers
// that cut frames from a sprite sheet.
#pragma once

#include <allegro.h>
#include <vector>

#include "platform/Assets.h"
#include "sprites/PixelMask.h"

struct SpriteFrame {
    BITMAP* image = nullptr;
    PixelMask* mask = nullptr;
};

// Frames cut from sheet: count frames of w x h, frame i at (x0 + stepX * i, y0); each owns its bitmap and mask.
std::vector<SpriteFrame> cutFrames(BITMAP* sheet, int x0, int y0, int stepX, int w, int h, int count);
// count frames of w x h cut side by side from the picture name, starting at (x0, y0); a picture
// too small to hold them is reported (Assets::loadSheet).
std::vector<SpriteFrame> cutSheet(const char* name, int x0, int y0, int w, int h, int count);
// rowCount rows of perRow square frames of size x size from the picture name: row r into rows[r].
void cutSheetRows(const char* name, int size, int perRow, int rowCount, std::vector<SpriteFrame>* rows);
// Releases the bitmaps and masks of frames and empties the list.
void destroyFrames(std::vector<SpriteFrame>& frames);
