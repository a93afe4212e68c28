// SpriteFrame: cutting frames with masks from sheets, and releasing them.
#include "player/SpriteFrame.h"

#include "shell/Assets.h"

// Frame i is cut at (x0 + stepX * i, y0); for example x0 = 10 and stepX = 24 put frame 2 at x 58.
// Each frame gets a mask built from its own bitmap, and a mask that cannot be built goes to
// Assets::fail.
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

void destroyFrames(std::vector<SpriteFrame>& frames)
{
    // Each frame's mask and bitmap are released before the list is emptied. A null image is
    // skipped.
    for (SpriteFrame& f : frames) {
        PixelMask::destroy(f.mask);
        if (f.image) destroy_bitmap(f.image);
    }
    frames.clear();
}
