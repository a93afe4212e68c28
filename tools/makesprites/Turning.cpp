// Turning: Scale2x enlargement, nearest-colour turning, wing narrowing and edge shading.
#include "tools/makesprites/Turning.h"

#include <cmath>

#include "tools/common/Palette.h"

PixelGrid Turning::doubled(const PixelGrid& g)
{
    PixelGrid out(g.width() * 2, g.height() * 2);
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            // Neighbours: a above, b right, c left, d down. A corner of the 2x2 block takes a
            // neighbour's colour only when the two neighbours meeting at that corner match and the
            // cross is not uniform (left differs from right and up from down). Otherwise it keeps
            // p, so flat areas and straight edges stay as they are.
            uint32_t p = g.at(x, y), a = g.at(x, y - 1), b = g.at(x + 1, y), c = g.at(x - 1, y), d = g.at(x, y + 1);
            bool edge = b != c && a != d;
            out.set(2 * x, 2 * y, edge && c == a ? a : p);
            out.set(2 * x + 1, 2 * y, edge && a == b ? b : p);
            out.set(2 * x, 2 * y + 1, edge && c == d ? c : p);
            out.set(2 * x + 1, 2 * y + 1, edge && d == b ? d : p);
        }
    return out;
}

PixelGrid Turning::turned(const PixelGrid& g, double degrees, int size)
{
    const int scale = 8;
    // Three doublings give the eightfold enlargement that scale refers to. Sampling it at sx *
    // scale picks a sub-pixel, and each sample is an existing colour, not a blend.
    PixelGrid big = doubled(doubled(doubled(g)));
    double a = degrees * M_PI / 180.0;
    double cs = std::cos(a), sn = std::sin(a);
    double cx = g.width() / 2.0, cy = g.height() / 2.0, half = size / 2.0;
    PixelGrid out(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double vx = x + 0.5 - half, vy = y + 0.5 - half;
            // Maps each output pixel back into the source by the inverse turn. At 90 degrees cs =
            // 0 and sn = 1, so the pixel just right of centre reads the source just above centre:
            // the top ends up on the right, a clockwise turn.
            double sx = cx + vx * cs + vy * sn, sy = cy - vx * sn + vy * cs;
            out.set(x, y, big.at(static_cast<int>(std::floor(sx * scale)), static_cast<int>(std::floor(sy * scale))));
        }
    return out;
}

PixelGrid Turning::narrowed(const PixelGrid& g, double factor, int axisX)
{
    PixelGrid out(g.width(), g.height());
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            // Inverse stretch about the axis's pixel centre. With axisX 10 and factor 0.5, column
            // 12 reads from 10.5 + 1.5 / 0.5 = 15.5, so column 15.
            double from = axisX + 0.5 + (x + 0.5 - (axisX + 0.5)) / factor;
            out.set(x, y, g.at(static_cast<int>(std::floor(from)), y));
        }
    return out;
}

PixelGrid Turning::recoloured(const PixelGrid& g, const std::map<uint32_t, uint32_t>& swaps)
{
    PixelGrid out = g;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            uint32_t c = g.at(x, y);
            // Each test uses the original colour c, so a swapped pair is not swapped back. When
            // several entries match, the last one set wins.
            for (const auto& [from, to] : swaps) {
                if (c == from) out.set(x, y, to);
                if (c == to) out.set(x, y, from);
            }
        }
    return out;
}

PixelGrid Turning::shaded(const PixelGrid& g, const Shades& shades)
{
    PixelGrid out = g;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            auto s = shades.find(g.at(x, y));
            if (!g.opaque(x, y) || s == shades.end()) continue;
            // Transparent on the left or above means the pixel is lit. Transparent on the right or
            // below means it is dark. When both or neither hold, it stays flat.
            bool lit = !g.opaque(x - 1, y) || !g.opaque(x, y - 1);
            bool dark = !g.opaque(x + 1, y) || !g.opaque(x, y + 1);
            if (lit != dark) out.set(x, y, lit ? s->second.second : s->second.first);
        }
    return out;
}
