// SpriteFrame: cutting frames with masks from sheets, and releasing them.
#include "sprites/SpriteFrame.h"

#include "platform/Assets.h"

// stepX may exceed w, which leaves gaps between frames on the sheet.
std::vector<SpriteFrame> cutFrames(BITMAP* sheet, int x0, int y0, int stepX, int w, int h, int count)
{
    std::vector<SpriteFrame> frames;
    frames.reserve(count);
    for (int i = 0; i < count; ++i) {
        SpriteFrame f;
        f.image = Assets::cutFrame(sheet, x0 + stepX * i, y0, w, h);
        f.mask = PixelMask::fromBitmap(f.image);
        if (!f.mask) Assets::fail("out of memory while building collision masks");
        frames.push_back(f);
    }
    return frames;
}

std::vector<SpriteFrame> cutSheet(const char* name, int x0, int y0, int w, int h, int count)
{
    // The sheet must reach past the last frame: with x0 1, w 24 and count 8, that is at least 193
    // wide and y0 + h tall.
    BITMAP* sheet = Assets::loadSheet(name, x0 + w * count, y0 + h);
    // Passing w as the step puts the frames side by side with no gap.
    std::vector<SpriteFrame> frames = cutFrames(sheet, x0, y0, w, w, h, count);
    // Each frame has its own bitmap, so the sheet can be freed now.
    if (sheet) destroy_bitmap(sheet);
    return frames;
}

void cutSheetRows(const char* name, int size, int perRow, int rowCount, std::vector<SpriteFrame>* rows)
{
    BITMAP* sheet = Assets::loadSheet(name, size * perRow, size * rowCount);
    // Row r begins at y = size * r; rows must have room for rowCount lists.
    for (int r = 0; r < rowCount; ++r) rows[r] = cutFrames(sheet, 0, size * r, size, size, size, perRow);
    if (sheet) destroy_bitmap(sheet);
}

void destroyFrames(std::vector<SpriteFrame>& frames)
{
    for (SpriteFrame& f : frames) {
        PixelMask::destroy(f.mask);
        if (f.image) destroy_bitmap(f.image);
    }
    // Emptying the list keeps a second call from freeing the same pointers again.
    frames.clear();
}
