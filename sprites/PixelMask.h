// PixelMask: the 1-bit collision mask of a sprite frame and the pixel-exact overlap test that
// every collision in the game uses. Bits are stored in vertical stripes of 32 columns.
#pragma once

#include <allegro.h>
#include <cstdint>

struct PixelMask {
    int32_t w;  // width in pixels, at least 1
    int32_t h;  // height in pixels
    // Followed in the same allocation by stripes() * h words: stripe s, row y is word y + h * s,
    // bit (x mod 32) is column x; bits beyond w in the last stripe are always 0.

    int stripes() const { return static_cast<int>((static_cast<uint32_t>(w) - 1) / 32 + 1); }
    uint32_t* words() { return reinterpret_cast<uint32_t*>(this + 1); }
    const uint32_t* words() const { return reinterpret_cast<const uint32_t*>(this + 1); }

    // A new mask with a bit set for every pixel that is not makecol(255, 0, 255); null when out of memory.
    static PixelMask* fromBitmap(BITMAP* bmp);
    // True when a set pixel of a meets a set pixel of b placed with its top-left at (dx, dy) in a.
    static bool overlaps(const PixelMask* a, const PixelMask* b, int dx, int dy);
    // Releases a mask made by fromBitmap (null is ignored).
    static void destroy(PixelMask* mask);
};
static_assert(sizeof(PixelMask) == 8, "header of two 32-bit integers");
