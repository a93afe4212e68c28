// TitlePainter: the menu's logo: "SCOLOPENDRA" in tall bevelled letters glowing from yellow to
// ember red, with a green centipede crawling along beneath them, on transparent magenta.
#include "tools/makeshellpics/TitlePainter.h"

#include "tools/makefonts/GlyphRenderer.h"
#include "tools/makeshellpics/CentipedePainter.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const Name = "SCOLOPENDRA";
const int LetterWidth = 64;   // FreeType pixel width: condensed
const int LetterHeight = 100; // and pixel height
const int Tracking = -2;      // pixels between letters beyond the face's own spacing
const ink::Ramp Ember = {ink::Plum, ink::Red, ink::Orange, ink::Yellow};

} // namespace

bool TitlePainter::letterMask(std::vector<bool>& mask)
{
    GlyphRenderer renderer;
    if (!renderer.open(fontPath_, LetterWidth, LetterHeight, false)) {
        error_ = renderer.error();
        return false;
    }
    std::vector<Glyph> glyphs;
    int width = 0;
    int top = 0;
    int bottom = 0;
    for (const char* p = Name; *p; ++p) {
        glyphs.push_back(renderer.render(static_cast<unsigned char>(*p)));
        width += glyphs.back().advance + Tracking;
        top = std::max(top, glyphs.back().top);
        bottom = std::max(bottom, glyphs.back().rows - glyphs.back().top);
    }
    mask.assign(static_cast<size_t>(Width * Height), false);
    int penX = (Width - width) / 2;
    int baseline = lettersTop_ + top;
    lettersBottom_ = baseline + bottom;
    for (const Glyph& g : glyphs) {
        for (int y = 0; y < g.rows; ++y)
            for (int x = 0; x < g.width; ++x) {
                int px = penX + g.left + x;
                int py = baseline - g.top + y;
                if (g.at(x, y) >= 128 && px >= 0 && py >= 0 && px < Width && py < Height)
                    mask[static_cast<size_t>(py * Width + px)] = true;
            }
        penX += g.advance + Tracking;
    }
    return true;
}

// Letters lit from the top left: a vertical glow from yellow down to red, a pale bevel on edges
// facing the light and a dark one on edges turned away from it.
void TitlePainter::paintLetters(Canvas& c, const std::vector<bool>& mask) const
{
    auto ink = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < Width && y < Height && mask[static_cast<size_t>(y * Width + x)];
    };
    double span = std::max(1, lettersBottom_ - lettersTop_);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (!ink(x, y)) continue;
            double level = 1.0 - (y - lettersTop_) / span * 0.95;
            int colour = Canvas::shade(Ember, level, x, y, 0.9);
            if (!ink(x - 2, y - 2) || !ink(x - 1, y - 1)) colour = y < lettersTop_ + span * 0.5 ? ink::White : ink::Cream;
            else if (!ink(x + 2, y + 2) || !ink(x + 1, y + 1)) colour = ink::Plum;
            c.set(x, y, colour);
        }
    }
}

// The centipede crawls from left to right in a gentle wave under the letters, its head lifting
// past the last letter.
void TitlePainter::paintCentipede(Canvas& c) const
{
    double baseY = lettersBottom_ + 12;
    auto spine = [baseY](double t) {
        double x = 562 - t * 530;
        double lift = std::max(0.0, 0.12 - t) / 0.12; // the head rises over the last stretch
        double y = baseY + 6 * std::sin(t * 13.0) - lift * lift * 30;
        return Point{x, y};
    };
    CentipedePainter pede(spine, 31, 21, 8);
    pede.paint(c);
}

bool TitlePainter::paint(Canvas& out)
{
    std::vector<bool> mask;
    if (!letterMask(mask)) return false;
    Canvas c(Width, Height);
    paintCentipede(c);
    paintLetters(c, mask);
    c.outline(ink::Clear, ink::Night);
    out = c;
    return true;
}
