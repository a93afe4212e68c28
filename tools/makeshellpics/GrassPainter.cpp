// GrassPainter: the playfield background, a quiet forest floor in three bands: the open field,
// the darker dark green zone (from y 354) and the darkest strip under the status line (y 452).
#include "tools/makeshellpics/GrassPainter.h"

#include <algorithm>
#include <cmath>

namespace {

const uint32_t FloorSeed = 0x5c01u;

} // namespace

Canvas GrassPainter::paint() const
{
    Canvas c(Width, Height, ink::Black);
    paintFloor(c);
    PixelRandom rnd(0x6a55u);
    scatterLitter(c, rnd);
    scatterTufts(c, rnd);
    return c;
}

const GrassPainter::Band& GrassPainter::bandAt(int y)
{
    static const Band field = {ink::Moss, ink::Olive, 0.0, 0.55, ink::Olive, ink::Khaki, ink::Khaki};
    static const Band zone = {ink::Slate, ink::Moss, 0.15, 0.55, ink::Night, ink::Olive, ink::Moss};
    static const Band strip = {ink::Night, ink::Black, 0.1, 0.6, ink::Black, ink::Slate, ink::Clear};
    if (y >= StatusStripTop) return strip;
    if (y >= DarkZoneTop) return zone;
    return field;
}

// Clumps of a second colour scattered pixel by pixel over the ground (dense in some places, thin
// in others), and a sparse grain of specks over both.
void GrassPainter::paintFloor(Canvas& c) const
{
    for (int y = 0; y < Height; ++y) {
        const Band& band = bandAt(y);
        for (int x = 0; x < Width; ++x) {
            double clumps = PixelRandom::fractal(FloorSeed, x, y, 48, 4);
            double density = band.clumpMin + (band.clumpMax - band.clumpMin) * std::clamp((clumps - 0.35) * 3.3, 0.0, 1.0);
            int colour = PixelRandom::hash(FloorSeed + 2, x, y) < density ? band.clump : band.ground;
            double speck = PixelRandom::hash(FloorSeed + 1, x, y);
            if (speck < 0.03) colour = band.speckDark;
            else if (speck < 0.038) colour = band.speckLight;
            c.set(x, y, colour);
        }
    }
}

int GrassPainter::detailInk(int colour, int y)
{
    if (y >= StatusStripTop) return ink::Night;
    if (y < DarkZoneTop) return colour;
    switch (colour) {
    case ink::Ochre: return ink::Olive;
    case ink::Khaki: return ink::Moss;
    case ink::Teal: return ink::Moss;
    case ink::Umber: return ink::Plum;
    default: return ink::Slate;
    }
}

// Fallen leaves and twigs: small, dull, sparse.
void GrassPainter::scatterLitter(Canvas& c, PixelRandom& rnd) const
{
    for (int i = 0; i < 120; ++i) {
        Point at{rnd.between(0, Width), rnd.between(0, Height)};
        double angle = rnd.between(0, 6.2832);
        if (rnd.below(3) == 0) {
            double len = rnd.between(6, 13);
            Point end{at.x + std::cos(angle) * len, at.y + std::sin(angle) * len};
            c.limb(at, end, 0.6, 0.5, [&](const ShapePixel& p) { c.set(p.x, p.y, detailInk(ink::Umber, p.y)); });
            continue;
        }
        int body = rnd.below(2) == 0 ? ink::Ochre : ink::Umber;
        double len = rnd.between(2.0, 3.6);
        c.ellipse(at, len, len * 0.5, angle, [&](const ShapePixel& p) {
            int colour = p.v < -0.2 && body == ink::Ochre ? ink::Khaki : body;
            c.set(p.x, p.y, detailInk(colour, p.y));
        });
    }
}

// Little tufts of grass blades, a few pixels high.
void GrassPainter::scatterTufts(Canvas& c, PixelRandom& rnd) const
{
    for (int i = 0; i < 150; ++i) {
        int x = rnd.below(Width);
        int y = rnd.below(Height);
        int colour = bandAt(y).tuft;
        int blades = 2 + rnd.below(2);
        for (int b = 0; b < blades; ++b) {
            int bx = x + b * 2 - blades;
            int h = 2 + rnd.below(2);
            int lean = rnd.below(3) - 1;
            for (int k = 0; k < h && colour != ink::Clear && bandAt(y - k).tuft == colour; ++k)
                c.set(bx + (k * lean) / 2, y - k, colour);
        }
    }
}
