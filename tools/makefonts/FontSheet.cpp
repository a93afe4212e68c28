// FontSheet: lays rendered characters out as the picture Allegro grabs a bitmap font from:
// every character in a box bounded by a one-pixel grid, space first, then in code order.
#include "tools/makefonts/FontSheet.h"

#include <algorithm>

FontSheet::FontSheet(std::vector<Glyph> glyphs, int padTop) : glyphs_(std::move(glyphs))
{
    for (const Glyph& g : glyphs_) {
        if (g.rows == 0) continue;
        baseline_ = std::max(baseline_, g.top);
        descent_ = std::max(descent_, g.rows - g.top);
    }
    baseline_ += padTop;
    layout();
}

int FontSheet::boxWidth(int ch) const
{
    return boxes_[static_cast<size_t>(ch - FirstChar)].w;
}

// Each box is as wide as the pen advance; ink reaching left of the pen shifts right and ink
// reaching past the advance widens the box, so no ink is ever cut.
void FontSheet::layout()
{
    int x = 1;
    int y = 1;
    int inRow = 0;
    for (const Glyph& g : glyphs_) {
        if (inRow == BoxesPerRow) {
            x = 1;
            y += boxHeight() + 1;
            inRow = 0;
        }
        int inkX = std::max(0, -g.left);
        int w = std::max({1, g.advance + inkX, inkX + g.left + g.width});
        boxes_.push_back({x, y, w, inkX});
        x += w + 1;
        width_ = std::max(width_, x);
        ++inRow;
    }
    height_ = y + boxHeight() + 1;
}

template <class Plot> void FontSheet::paint(BITMAP* bmp, int grid, int paper, Plot plot) const
{
    clear_to_color(bmp, grid);
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        const Box& b = boxes_[i];
        const Glyph& g = glyphs_[i];
        rectfill(bmp, b.x, b.y, b.x + b.w - 1, b.y + boxHeight() - 1, paper);
        int left = b.x + b.inkX + g.left;
        int top = b.y + baseline_ - g.top;
        for (int gy = 0; gy < g.rows; ++gy)
            for (int gx = 0; gx < g.width; ++gx)
                if (g.at(gx, gy) > 0) plot(left + gx, top + gy, g.at(gx, gy));
    }
}

int FontSheet::inkGrey(int coverage)
{
    if (coverage <= 0) return 0;
    int grey = ((coverage + 128) * 2 + 2) / 3;
    return std::min(grey, 255);
}

BITMAP* FontSheet::paintSmooth() const
{
    BITMAP* bmp = create_bitmap_ex(32, width_, height_);
    int grid = makecol32(255, 255, 0);
    paint(bmp, grid, makecol32(0, 0, 0), [bmp](int x, int y, int coverage) {
        int grey = inkGrey(coverage);
        putpixel(bmp, x, y, makecol32(grey, grey, grey));
    });
    return bmp;
}

BITMAP* FontSheet::paintMono() const
{
    BITMAP* bmp = create_bitmap_ex(8, width_, height_);
    paint(bmp, MonoGrid, MonoPaper, [bmp](int x, int y, int coverage) {
        if (coverage >= 128) putpixel(bmp, x, y, MonoInk);
    });
    return bmp;
}

bool FontSheet::saveMono(const char* name, BITMAP* sheet)
{
    PALETTE pal;
    for (int i = 0; i < PAL_SIZE; ++i) pal[i] = RGB{0, 0, 0, 0};
    pal[MonoInk] = RGB{63, 63, 63, 0};
    pal[MonoGrid] = RGB{63, 63, 0, 0};
    return save_pcx(name, sheet, pal) == 0;
}
