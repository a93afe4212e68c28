// PixelGrid: turning, mirroring, stacking and damaging small palette pictures.
#include "tools/makesprites/PixelGrid.h"

#include "tools/common/Palette.h"

#include <algorithm>

// Pixels are stored row by row. The size_t cast keeps w * h from being computed in int.
PixelGrid::PixelGrid(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, palette::Transparent) {}

uint32_t PixelGrid::at(int x, int y) const
{
    // Reading outside the grid gives transparent, so neighbour tests and stacking need no bounds
    // checks of their own.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return palette::Transparent;
    return px_[static_cast<size_t>(y) * w_ + x];
}

void PixelGrid::set(int x, int y, uint32_t colour)
{
    // Writes outside the grid are dropped, so stack() can place a picture that hangs partly off
    // the edge.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<size_t>(y) * w_ + x] = colour;
}

bool PixelGrid::opaque(int x, int y) const { return at(x, y) != palette::Transparent; }

// The smallest x and the smallest y are taken separately, so they may come from different pixels:
// opaque pixels at (5, 2) and (3, 7) give (3, 2).
bool PixelGrid::corner(int& x, int& y) const
{
    bool found = false;
    for (int gy = 0; gy < h_; ++gy)
        for (int gx = 0; gx < w_; ++gx)
            if (opaque(gx, gy)) {
                // The first opaque pixel found sets both values; later pixels can only lower them.
                x = found ? std::min(x, gx) : gx;
                y = found ? std::min(y, gy) : gy;
                found = true;
            }
    return found;
}

PixelGrid PixelGrid::mirrored() const
{
    PixelGrid out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) out.set(w_ - 1 - x, y, at(x, y));
    return out;
}

PixelGrid PixelGrid::flipped() const
{
    PixelGrid out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) out.set(x, h_ - 1 - y, at(x, y));
    return out;
}

PixelGrid PixelGrid::transposed() const
{
    PixelGrid out(h_, w_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) out.set(y, x, at(x, y));
    return out;
}

// The output is h x w, and output (x, y) takes input (y, h - 1 - x). So output (0, 0) takes the
// input's bottom-left pixel, as a clockwise turn requires.
PixelGrid PixelGrid::turnedRight() const
{
    PixelGrid out(h_, w_);
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) out.set(x, y, at(y, h_ - 1 - x));
    return out;
}

// Output (x, y) takes input (w - 1 - y, x), so the input's top-right pixel lands at the top left.
PixelGrid PixelGrid::turnedLeft() const
{
    PixelGrid out(h_, w_);
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) out.set(x, y, at(w_ - 1 - y, x));
    return out;
}

// Transparent pixels of top leave this grid as it was, and parts of top outside this grid are
// dropped by set().
void PixelGrid::stack(const PixelGrid& top, int x, int y)
{
    for (int ty = 0; ty < top.h_; ++ty)
        for (int tx = 0; tx < top.w_; ++tx)
            if (top.opaque(tx, ty)) set(x + tx, y + ty, top.at(tx, ty));
}

namespace {

// The four entries pair up as right, left, down and up.
const int StepX[4] = {1, -1, 0, 0};
const int StepY[4] = {0, 0, 1, -1};

// Whether a 4-neighbour of (x, y) inside the grid is opaque (or transparent).
bool touches(const PixelGrid& g, int x, int y, bool wantOpaque)
{
    for (int i = 0; i < 4; ++i) {
        int nx = x + StepX[i], ny = y + StepY[i];
        // Neighbours outside the grid are skipped, so an edge pixel is judged only by its
        // neighbours inside.
        if (nx < 0 || ny < 0 || nx >= g.width() || ny >= g.height()) continue;
        if (g.opaque(nx, ny) == wantOpaque) return true;
    }
    return false;
}

// Opaque pixels of g next to an opaque pixel of near get the colour, except pixels of colour keep.
PixelGrid ringed(const PixelGrid& g, const PixelGrid& near, uint32_t colour, uint32_t keep)
{
    PixelGrid out = g;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            if (g.opaque(x, y) && g.at(x, y) != keep && touches(near, x, y, true)) out.set(x, y, colour);
    return out;
}

// The pixels that differ between two grids of the same size, as an opaque mark.
PixelGrid changes(const PixelGrid& before, const PixelGrid& after)
{
    PixelGrid out(before.width(), before.height());
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.at(x, y) != after.at(x, y)) out.set(x, y, after.at(x, y));
    return out;
}

} // namespace

void PixelGrid::outline(uint32_t colour)
{
    // The test reads a snapshot of the grid. Otherwise a freshly outlined pixel would count as
    // opaque and the outline would spread across the row in one pass.
    PixelGrid before = *this;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (!before.opaque(x, y) && touches(before, x, y, true)) set(x, y, colour);
}

PixelGrid PixelGrid::damaged(const std::vector<std::string>& marks, uint32_t rim, uint32_t flesh) const
{
    PixelGrid eaten = *this;
    PixelGrid bites(w_, h_); // opaque where a bite took a pixel
    // Both the grid and the marks bound the loops, so missing or short mark rows leave those
    // pixels untouched.
    for (int y = 0; y < h_ && y < static_cast<int>(marks.size()); ++y)
        for (int x = 0; x < w_ && x < static_cast<int>(marks[y].size()); ++x) {
            // Marks on transparent pixels are ignored.
            if (!opaque(x, y)) continue;
            // bites needs only to be opaque where a pixel was bitten away; the rim colour is used
            // just for that.
            if (marks[y][x] == 'x') eaten.set(x, y, palette::Transparent), bites.set(x, y, rim);
            if (marks[y][x] == 'h') eaten.set(x, y, rim);
        }
    // Worked case: with row "ooooo" and an 'x' on pixel 0, pixel 0 is removed, pixel 1 touches the
    // bite and becomes rim, and pixel 2 touches that new rim and becomes flesh. 'h' pits never
    // enter bites, so they get no ring.
    PixelGrid rimmed = ringed(eaten, bites, rim, rim);
    return ringed(rimmed, changes(eaten, rimmed), flesh, rim);
}
