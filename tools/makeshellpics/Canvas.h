// Canvas: a picture painted in palette colours (ink indices, ink::Clear for transparent), with
// the shape primitives the picture painters share and a PCX writer.
#pragma once

#include "tools/makeshellpics/Ink.h"

#include <allegro.h>
#include <functional>
#include <string>
#include <vector>

// A point on the picture in pixels, fractional where shapes need it.
struct Point {
    double x = 0;
    double y = 0;
};

// Where a pixel lies inside a shape: (u, v) across the shape, each -1..1 from its centre line,
// and the direction of u in the picture (radians), so a painter can shade the pixel as part of
// a rounded body with light(u, v, angle).
struct ShapePixel {
    int x, y;
    double u, v;
    double angle;
};

class Canvas {
public:
    using Painter = std::function<void(const ShapePixel&)>;

    Canvas(int width, int height, int fill = ink::Clear);

    int width() const { return w_; }
    int height() const { return h_; }
    int get(int x, int y) const;
    void set(int x, int y, int colour);
    void fill(int colour);
    void fillRect(int x, int y, int w, int h, int colour);

    // Every pixel whose centre lies inside an ellipse of radii rx, ry turned by angle (radians).
    void ellipse(Point c, double rx, double ry, double angle, const Painter& paint);
    // A tapered limb from a (radius ra) to b (radius rb) with round ends; u runs across it and
    // v along it (-1 at a, 1 at b), so light(u, 0, angle) shades it as a rounded rod.
    void limb(Point a, Point b, double ra, double rb, const Painter& paint);
    // Sets every pixel of colour `under` that touches (4-neighbours) a pixel of any colour other
    // than `under` and `colour` to `colour`: a one-pixel outline around the shapes.
    void outline(int under, int colour);
    // Copies the non-clear pixels of other with its top left at (x, y).
    void stamp(const Canvas& other, int x, int y);

    // A shade of the ramp for light level 0..1, with ordered dithering between neighbours.
    static int shade(const ink::Ramp& ramp, double level, int x, int y, double dither = 1.0);
    // Brightness 0..1 of a rounded surface at (u, v), lit from the top left and the viewer.
    static double light(double u, double v, double angle = 0.0);

    // True-colour copy (magenta where clear); the caller destroys it.
    BITMAP* toBitmap() const;
    bool savePcx(const std::string& name) const;

private:
    int w_;
    int h_;
    std::vector<int> px_;
};
