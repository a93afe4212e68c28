// PixelGrid: a small picture of palette colours (0xRRGGBB, magenta = transparent) that the sprite
// tool draws, turns and stacks before it writes the sheets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PixelGrid {
public:
    PixelGrid() = default;
    // A w x h grid, all transparent.
    PixelGrid(int w, int h);

    int width() const { return w_; }
    int height() const { return h_; }
    // Colour at (x, y); transparent outside the grid.
    uint32_t at(int x, int y) const;
    // Sets (x, y); ignored outside the grid.
    void set(int x, int y, uint32_t colour);
    bool opaque(int x, int y) const;

    // Top-left corner of the box around the opaque pixels; false when there are none.
    bool corner(int& x, int& y) const;

    // Left and right swapped.
    PixelGrid mirrored() const;
    // Top and bottom swapped.
    PixelGrid flipped() const;
    // Rows become columns (mirrored on the top-left to bottom-right diagonal); light from the top
    // left stays there.
    PixelGrid transposed() const;
    // Turned a quarter clockwise: what faced left now faces up.
    PixelGrid turnedRight() const;
    // Turned a quarter anticlockwise: what faced left now faces down.
    PixelGrid turnedLeft() const;
    // Opaque pixels of top drawn over this grid with top's corner at (x, y).
    void stack(const PixelGrid& top, int x, int y);
    // Transparent pixels that touch an opaque one (4 neighbours) get the colour.
    void outline(uint32_t colour);
    // Damage marks, one string per row: 'x' bites the pixel away (the bite's rim gets the outline
    // and the next ring the flesh colour), 'h' makes a dark pit; any other mark keeps the pixel.
    PixelGrid damaged(const std::vector<std::string>& marks, uint32_t rim, uint32_t flesh) const;

private:
    int w_ = 0;
    int h_ = 0;
    std::vector<uint32_t> px_;
};
