// PixelMask: building 1-bit masks from sprite frames and the stripe-wise overlap test.
#include "sprites/PixelMask.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Bytes of one allocation holding the header and stripes * h words.
size_t maskBytes(int w, int h)
{
    size_t stripes = (static_cast<uint32_t>(w) - 1) / 32 + 1;
    return sizeof(PixelMask) + sizeof(uint32_t) * stripes * static_cast<size_t>(h);
}

// True when a word of a and the word of b in the same row share a bit, over rows consecutive rows.
bool alignedHit(const uint32_t* a, const uint32_t* b, int rows)
{
    for (int r = 0; r < rows; ++r)
        if (a[r] & b[r]) return true;
    return false;
}

// b's stripe straddles a0's bits s..31 and a1's bits 0..s-1 (0 < s < 32).
bool shiftedHit(const uint32_t* a0, const uint32_t* a1, const uint32_t* b, int rows, int s)
{
    for (int r = 0; r < rows; ++r) {
        if ((a0[r] >> s) & b[r]) return true;
        if ((a1[r] << (32 - s)) & b[r]) return true;
    }
    return false;
}

// b's stripe lies partly beyond a's last stripe: only a0's bits s..31 can meet it.
bool lastShiftedHit(const uint32_t* a0, const uint32_t* b, int rows, int s)
{
    for (int r = 0; r < rows; ++r)
        if ((a0[r] >> s) & b[r]) return true;
    return false;
}

} // namespace

PixelMask* PixelMask::fromBitmap(BITMAP* bmp)
{
    const int w = bmp->w;
    const int h = bmp->h;
    const int key = makecol(255, 0, 255);
    const size_t bytes = maskBytes(w, h);
    PixelMask* mask = static_cast<PixelMask*>(std::malloc(bytes));
    if (!mask) return nullptr;
    mask->w = w;
    mask->h = h;
    uint32_t* words = mask->words();
    std::fill(words, words + (bytes - sizeof(PixelMask)) / sizeof(uint32_t), 0u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (getpixel(bmp, x, y) != key) words[y + h * (x / 32)] |= 1u << (x % 32);
    return mask;
}

void PixelMask::destroy(PixelMask* mask)
{
    std::free(mask);
}

bool PixelMask::overlaps(const PixelMask* a, const PixelMask* b, int dx, int dy)
{
    if (dx >= a->w || dy >= a->h || dy + b->h <= 0 || dx + b->w <= 0) return false;
    if (dx < 0) {
        std::swap(a, b);
        dx = -dx;
        dy = -dy;
    }
    // From here b starts inside a's columns; pick the rows both masks share.
    const int aRow = dy >= 0 ? dy : 0;
    const int bRow = dy >= 0 ? 0 : -dy;
    const int rows = dy >= 0 ? std::min(a->h - dy, b->h) : std::min(a->h, b->h + dy);
    const int q = dx / 32;
    const int s = dx % 32;
    // Word of row 0 of the shared rows in a's or b's stripe i.
    auto aStripe = [&](int i) { return a->words() + a->h * i + aRow; };
    auto bStripe = [&](int i) { return b->words() + b->h * i + bRow; };

    if (s == 0) {
        const int n = (std::min(a->w - dx, b->w) - 1) / 32 + 1;
        for (int i = 0; i < n; ++i)
            if (alignedHit(aStripe(q + i), bStripe(i), rows)) return true;
        return false;
    }
    const int nA = (a->w - 1) / 32 - q;
    const int nB = (b->w - 1) / 32 + 1;
    const int full = std::min(nA, nB);
    for (int i = 0; i < full; ++i)
        if (shiftedHit(aStripe(q + i), aStripe(q + i + 1), bStripe(i), rows, s)) return true;
    if (nB > nA) return lastShiftedHit(aStripe(q + nA), bStripe(nA), rows, s);
    return false;
}
