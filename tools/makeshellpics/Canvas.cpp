// Canvas: a picture painted in palette colours (ink indices, ink::Clear for transparent), with
// the shape primitives the picture painters share and a PCX writer.
#include "tools/makeshellpics/Canvas.h"

#include "tools/common/Palette.h"

#include <algorithm>
#include <cmath>

// Pixels are stored row by row, width * height of them, all set to fill.
Canvas::Canvas(int width, int height, int fill) : w_(width), h_(height), px_(static_cast<size_t>(width * height), fill) {}

int Canvas::get(int x, int y) const
{
    // Reads outside the picture give ink::Clear, so callers can look past the edges.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return ink::Clear;
    return px_[static_cast<size_t>(y * w_ + x)];
}

void Canvas::set(int x, int y, int colour)
{
    // Writes outside the picture are dropped, so shapes may run past the edges.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<size_t>(y * w_ + x)] = colour;
}

void Canvas::fill(int colour)
{
    std::fill(px_.begin(), px_.end(), colour);
}

void Canvas::fillRect(int x, int y, int w, int h, int colour)
{
    // Clipped through set; a width or height of zero or less paints nothing.
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) set(xx, yy, colour);
}

void Canvas::ellipse(Point c, double rx, double ry, double angle, const Painter& paint)
{
    // Scans a square of half-side max(rx, ry) + 1 around the centre, which holds the ellipse at
    // any angle. Each pixel centre is turned into the ellipse's own axes and divided by the radii,
    // and it is inside when along² + across² <= 1. For centre (10,10), rx 4, ry 2, angle 0, pixel
    // (12,10) gives along 0.625 and across 0.25, so it is painted.
    double ca = std::cos(angle);
    double sa = std::sin(angle);
    double reach = std::max(rx, ry) + 1;
    for (int y = static_cast<int>(std::floor(c.y - reach)); y <= static_cast<int>(std::ceil(c.y + reach)); ++y) {
        for (int x = static_cast<int>(std::floor(c.x - reach)); x <= static_cast<int>(std::ceil(c.x + reach)); ++x) {
            double dx = x + 0.5 - c.x;
            double dy = y + 0.5 - c.y;
            double along = (dx * ca + dy * sa) / rx;
            double across = (-dx * sa + dy * ca) / ry;
            if (along * along + across * across <= 1.0 && x >= 0 && y >= 0 && x < w_ && y < h_)
                paint({x, y, along, across, angle});
        }
    }
}

void Canvas::limb(Point a, Point b, double ra, double rb, const Painter& paint)
{
    // A tapered capsule: each pixel is measured against the nearest point of segment a-b (t
    // clamped to 0..1), and the radius runs from ra at a to rb at b. The painter gets the signed
    // distance across as -1..1, t mapped to -1..1, and the angle.
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    // The floor keeps a == b from dividing by zero; t is then 0 and the shape is a disc of radius
    // ra.
    double len2 = std::max(dx * dx + dy * dy, 1e-9);
    double reach = std::max(ra, rb) + 1;
    // This is the angle of (-dy, dx), square to the limb; a limb running straight down (dx 0, dy
    // 10) gives pi.
    double acrossAngle = std::atan2(dx, -dy);
    int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - reach));
    int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + reach));
    int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - reach));
    int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + reach));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            double px = x + 0.5 - a.x;
            double py = y + 0.5 - a.y;
            double t = std::clamp((px * dx + py * dy) / len2, 0.0, 1.0);
            double r = ra + (rb - ra) * t;
            double ox = px - t * dx;
            double oy = py - t * dy;
            double d2 = ox * ox + oy * oy;
            if (d2 > r * r || x < 0 || y < 0 || x >= w_ || y >= h_) continue;
            // Signed distance across the limb, so the lit side stays the same along its length.
            double side = (dx * oy - dy * ox) >= 0 ? 1.0 : -1.0;
            paint({x, y, side * std::sqrt(d2) / r, t * 2 - 1, acrossAngle});
        }
    }
}

void Canvas::outline(int under, int colour)
{
    // Marks are gathered first and written afterwards, so pixels turned to colour in this pass
    // cannot spread the outline further. A pixel of under is marked when one of its four
    // in-picture neighbours is neither under nor colour.
    std::vector<int> marks;
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            if (get(x, y) != under) continue;
            const int nx[4] = {x - 1, x + 1, x, x};
            const int ny[4] = {y, y, y - 1, y + 1};
            for (int i = 0; i < 4; ++i) {
                int c = get(nx[i], ny[i]);
                bool inside = nx[i] >= 0 && ny[i] >= 0 && nx[i] < w_ && ny[i] < h_;
                if (inside && c != under && c != colour) {
                    marks.push_back(y * w_ + x);
                    break;
                }
            }
        }
    }
    for (int m : marks) px_[static_cast<size_t>(m)] = colour;
}

void Canvas::stamp(const Canvas& other, int x, int y)
{
    // Clear pixels of other are skipped, so a stamp only covers where it has ink; set clips it to
    // this picture.
    for (int yy = 0; yy < other.h_; ++yy)
        for (int xx = 0; xx < other.w_; ++xx)
            if (other.get(xx, yy) != ink::Clear) set(x + xx, y + yy, other.get(xx, yy));
}

int Canvas::shade(const ink::Ramp& ramp, double level, int x, int y, double dither)
{
    // Picks a ramp entry for level 0..1 with 4x4 ordered dithering; the ramp must not be empty.
    // With 5 entries and level 0.6, v = 2.4 and frac = 0.4: with dither 0 the threshold is 0.5 and
    // entry 2 is chosen, while with dither 1 at (0,0) it is 0.03125 and entry 3 is chosen.
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    int n = static_cast<int>(ramp.size());
    double v = std::clamp(level, 0.0, 1.0) * (n - 1);
    int i = static_cast<int>(std::floor(v));
    double frac = v - i;
    double threshold = 0.5 + dither * ((bayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5);
    if (frac > threshold) ++i;
    return ramp[static_cast<size_t>(std::clamp(i, 0, n - 1))];
}

double Canvas::light(double u, double v, double angle)
{
    // (u, v) is taken as a point on a unit hemisphere; at u² + v² >= 1 the height is 0.
    double d2 = u * u + v * v;
    double nz = std::sqrt(std::max(0.0, 1.0 - d2));
    // Turn the local normal back into picture axes.
    double ca = std::cos(angle);
    double sa = std::sin(angle);
    double nx = u * ca - v * sa;
    double ny = u * sa + v * ca;
    const double lx = -0.55, ly = -0.62, lz = 0.56;
    double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
    // Mirror highlight towards the viewer.
    double rz = 2 * diffuse * nz - lz;
    double spec = std::pow(std::max(0.0, rz), 14.0);
    // Ambient 0.12 keeps the unlit side from going fully dark; the sum is clamped to 0..1.
    return std::clamp(0.12 + 0.78 * diffuse + 0.45 * spec, 0.0, 1.0);
}

BITMAP* Canvas::toBitmap() const
{
    // The caller owns the bitmap; Clear pixels become palette::Transparent.
    BITMAP* bmp = create_bitmap_ex(32, w_, h_);
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            int c = get(x, y);
            uint32_t rgb = c == ink::Clear ? palette::Transparent : palette::Colours[c];
            putpixel(bmp, x, y, makecol32(palette::red(rgb), palette::green(rgb), palette::blue(rgb)));
        }
    }
    return bmp;
}

bool Canvas::savePcx(const std::string& name) const
{
    // The temporary 32-bit bitmap is freed whether or not saving succeeded.
    BITMAP* bmp = toBitmap();
    bool ok = save_pcx(name.c_str(), bmp, nullptr) == 0;
    destroy_bitmap(bmp);
    return ok;
}
