// PixelScan: bounding box and brightest colour of what was drawn on a black memory bitmap.
#pragma once

#include <allegro.h>

struct PixelScan {
    int left = -1, top = -1, right = -1, bottom = -1;  // -1 when nothing was drawn
    int count = 0;
    int maxR = 0, maxG = 0, maxB = 0;

    explicit PixelScan(BITMAP* bmp, int background = 0)
    {
        for (int y = 0; y < bmp->h; ++y)
            for (int x = 0; x < bmp->w; ++x) {
                int c = getpixel(bmp, x, y);
                if ((c & 0xFFFFFF) == (background & 0xFFFFFF)) continue;
                if (count++ == 0) left = right = x, top = bottom = y;
                left = x < left ? x : left;
                right = x > right ? x : right;
                top = y < top ? y : top;
                bottom = y > bottom ? y : bottom;
                maxR = getr(c) > maxR ? getr(c) : maxR;
                maxG = getg(c) > maxG ? getg(c) : maxG;
                maxB = getb(c) > maxB ? getb(c) : maxB;
            }
    }
    bool empty() const { return count == 0; }
};

// How many pixels of the w x h area of bmp at (x, y) differ from black.
inline int litPixelsIn(BITMAP* bmp, int x, int y, int w, int h)
{
    BITMAP* sub = create_sub_bitmap(bmp, x, y, w, h);
    int n = PixelScan(sub).count;
    destroy_bitmap(sub);
    return n;
}
