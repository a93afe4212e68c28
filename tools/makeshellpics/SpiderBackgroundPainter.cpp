// SpiderBackgroundPainter: the bonus screen's 480 x 480 picture, a large dark spider hanging on
// its thread at the top, red-eyed, legs spread down the sides, with faint webs in the corners.
#include "tools/makeshellpics/SpiderBackgroundPainter.h"

#include <algorithm>
#include <cmath>

namespace {

const ink::Ramp Chitin = {ink::Night, ink::Plum, ink::Umber, ink::Brown, ink::Ochre};
const ink::Ramp EyeRed = {ink::Plum, ink::Red, ink::Rose, ink::White};
const Point Head{240, 150};
const Point Abdomen{240, 78};
const double Pi = 3.14159265358979;

// Joints of the right-hand legs, front leg first: hip, knee, ankle, foot, as offsets from the
// picture's centre line. The left legs mirror them.
const Point Legs[4][4] = {
    {{20, 168}, {118, 190}, {178, 280}, {206, 372}},
    {{29, 156}, {140, 128}, {208, 186}, {236, 246}},
    {{30, 140}, {128, 62}, {200, 52}, {238, 98}},
    {{22, 128}, {96, 36}, {124, -6}, {118, -40}},
};

} // namespace

double SpiderBackgroundPainter::dim(int x, int y)
{
    double inBand = y > 185 && y < 340 ? 1.0 : 0.0;
    double edge = std::min(1.0, std::max(0.0, (std::abs(x - 240.0) - 190) / 40));
    return 1.0 - inBand * 0.6 * (1 - edge);
}

void SpiderBackgroundPainter::paintRod(Canvas& c, Point a, Point b, double ra, double rb) const
{
    c.limb(a, b, ra, rb, [&](const ShapePixel& p) {
        double l = Canvas::light(p.u, 0, p.angle) * dim(p.x, p.y);
        c.set(p.x, p.y, Canvas::shade(Chitin, l * 0.85, p.x, p.y, 0.7));
    });
}

// Two orb webs spun into the top corners, in threads barely lighter than the night.
void SpiderBackgroundPainter::paintWebs(Canvas& c) const
{
    struct Web {
        Point hub;
        double firstAngle;
    };
    const Web webs[2] = {{{-20, -20}, Pi * 0.02}, {{500, -20}, Pi * 0.52}};
    const int spokes = 9;
    const double spread = Pi * 0.46 / (spokes - 1);
    auto thread = [&](Point a, Point b, int colour) {
        c.limb(a, b, 0.5, 0.5, [&](const ShapePixel& p) { c.set(p.x, p.y, colour); });
    };
    for (const Web& w : webs) {
        auto at = [&](double angle, double radius) {
            return Point{w.hub.x + std::cos(angle) * radius, w.hub.y + std::sin(angle) * radius};
        };
        for (int k = 0; k < spokes; ++k) thread(w.hub, at(w.firstAngle + k * spread, 250), ink::Slate);
        for (int ring = 1; ring <= 8; ++ring) {
            double radius = 30.0 * ring;
            for (int k = 0; k + 1 < spokes; ++k) {
                double a0 = w.firstAngle + k * spread;
                Point mid = at(a0 + spread / 2, radius * 0.95);
                thread(at(a0, radius), mid, ink::Night);
                thread(mid, at(a0 + spread, radius), ink::Night);
            }
        }
    }
}

void SpiderBackgroundPainter::paintLegs(Canvas& c) const
{
    for (int side = -1; side <= 1; side += 2) {
        for (const auto& leg : Legs) {
            Point j[4];
            for (int i = 0; i < 4; ++i) j[i] = {240 + side * leg[i].x, leg[i].y};
            paintRod(c, j[0], j[1], 7.5, 6.0);
            paintRod(c, j[1], j[2], 6.0, 4.2);
            paintRod(c, j[2], j[3], 4.2, 1.6);
            // Pale joint bands.
            for (int i = 1; i < 3; ++i)
                c.ellipse(j[i], 5.5 - i, 5.5 - i, 0, [&](const ShapePixel& p) {
                    double l = (0.55 + 0.4 * Canvas::light(p.u, p.v)) * dim(p.x, p.y);
                    c.set(p.x, p.y, Canvas::shade(Chitin, l, p.x, p.y, 0.7));
                });
        }
    }
}

// The abdomen: a big hairy oval with a red chevron pattern down its back.
void SpiderBackgroundPainter::paintAbdomen(Canvas& c) const
{
    c.ellipse(Abdomen, 50, 62, Pi / 2, [&](const ShapePixel& p) {
        double d = std::hypot(p.u, p.v);
        int colour = ink::Night;
        if (d < 0.965) {
            colour = Canvas::shade(Chitin, 0.1 + 0.7 * Canvas::light(p.u * 0.9, p.v * 0.9, p.angle), p.x, p.y, 0.8);
            // p.u runs along the body (towards the head at +1), p.v across it.
            double chevron = std::fmod(p.u * 3.2 + std::abs(p.v) * 1.6 + 10, 1.0);
            if (std::abs(p.v) < 0.55 - 0.3 * std::abs(p.u) && chevron < 0.22 && p.u > -0.8)
                colour = chevron < 0.08 ? ink::Rose : ink::Red;
        }
        c.set(p.x, p.y, colour);
    });
}

// The front body: a rounded shield with dark grooves, short fangs and eight red eyes, the two
// big middle ones glinting.
void SpiderBackgroundPainter::paintHead(Canvas& c) const
{
    for (int side = -1; side <= 1; side += 2) {
        Point root{Head.x + side * 9.0, Head.y + 24};
        paintRod(c, root, {Head.x + side * 6.0, Head.y + 44}, 6.5, 2.0);
    }
    c.ellipse(Head, 36, 32, Pi / 2, [&](const ShapePixel& p) {
        double d = std::hypot(p.u, p.v);
        int colour = ink::Night;
        if (d < 0.95) {
            double l = 0.1 + 0.75 * Canvas::light(p.u * 0.85, p.v * 0.85, p.angle);
            double groove = std::fmod(std::atan2(p.v, p.u) / (Pi / 4) + 8.5, 1.0);
            if (d > 0.35 && std::abs(groove - 0.5) < 0.06) l *= 0.5;
            colour = Canvas::shade(Chitin, l, p.x, p.y, 0.8);
        }
        c.set(p.x, p.y, colour);
    });
    const Point eyes[4] = {{8, 15}, {21, 11}, {27, 2}, {13, 1}};
    const double sizes[4] = {7.5, 5.0, 3.8, 3.4};
    for (int side = -1; side <= 1; side += 2) {
        for (int e = 0; e < 4; ++e) {
            Point at{Head.x + side * eyes[e].x, Head.y + eyes[e].y};
            c.ellipse(at, sizes[e], sizes[e], 0, [&](const ShapePixel& p) {
                double d = std::hypot(p.u, p.v);
                int colour = d > 0.8 ? ink::Night : Canvas::shade(EyeRed, 0.15 + 0.85 * Canvas::light(p.u, p.v), p.x, p.y, 0.4);
                c.set(p.x, p.y, colour);
            });
        }
    }
}

Canvas SpiderBackgroundPainter::paint() const
{
    Canvas c(Size, Size, ink::Black);
    paintWebs(c);
    // The thread it hangs from.
    c.limb({240, 0}, Abdomen, 0.6, 0.6, [&](const ShapePixel& p) { c.set(p.x, p.y, ink::DarkGrey); });
    paintLegs(c);
    paintAbdomen(c);
    paintHead(c);
    return c;
}
