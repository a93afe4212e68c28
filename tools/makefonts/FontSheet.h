// FontSheet: lays rendered characters out as the picture Allegro grabs a bitmap font from:
// every character in a box bounded by a one-pixel grid, space first, then in code order.
#pragma once

#include "tools/makefonts/GlyphRenderer.h"

#include <allegro.h>
#include <vector>

class FontSheet {
public:
    static constexpr int FirstChar = 32;
    static constexpr int LastChar = 126;
    static constexpr int BoxesPerRow = 16;
    // Palette indices of two-colour sheets: the grid is 255, as load_font expects of 8-bit pictures.
    static constexpr int MonoPaper = 0;
    static constexpr int MonoInk = 1;
    static constexpr int MonoGrid = 255;

    // glyphs[i] is character FirstChar + i; padTop adds empty rows above the tallest ink.
    FontSheet(std::vector<Glyph> glyphs, int padTop);

    int boxHeight() const { return baseline_ + descent_; }
    int baseline() const { return baseline_; }
    int boxWidth(int ch) const;

    // A 32-bit picture: yellow grid, black boxes, ink in greys whose brightness the game turns
    // back into the coverage (alpha) FreeType gave.
    BITMAP* paintSmooth() const;
    // An 8-bit picture: grid index 255, paper 0, ink 1.
    BITMAP* paintMono() const;
    // Writes an 8-bit sheet as PCX with its three-colour palette.
    static bool saveMono(const char* name, BITMAP* sheet);
    // The grey whose brightness (r + g + b) / 2 - 128 gives back the coverage as alpha.
    static int inkGrey(int coverage);

private:
    struct Box {
        int x, y, w, inkX;
    };
    void layout();
    template <class Plot> void paint(BITMAP* bmp, int grid, int paper, Plot plot) const;

    std::vector<Glyph> glyphs_;
    std::vector<Box> boxes_;
    int baseline_ = 0;
    int descent_ = 0;
    int width_ = 0;
    int height_ = 0;
};
