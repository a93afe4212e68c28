// IconPainter: the game's big icons (48 pixels and up), a green centipede curled into an open
// ring, painted afresh at each size so each stays crisp instead of being shrunk from a big one.
#include "tools/makeicon/IconPainter.h"

#include "tools/makeshellpics/CentipedePainter.h"

#include <algorithm>
#include <cmath>

Canvas IconPainter::paint(int size) const
{
    Canvas c(size, size);
    const double pi = 3.14159265358979;
    const double k = size / 256.0;
    // Smaller icons get fewer, fatter segments, so the body still reads.
    const bool small = size <= 64;
    const int segments = small ? 10 : 13;
    const double head = (small ? 40 : 34) * k;
    const double tail = (small ? 22 : 16) * k;
    const double reach = 82;
    // An open ring: the head at the top right, turned upwards, the body curling round to the
    // left and back up, so the head nearly meets its own tail.
    auto spine = [=](double t) {
        double a = -0.22 * pi - t * 1.62 * pi;
        double r = reach * k;
        return Point{124 * k + r * std::cos(a), 142 * k + r * std::sin(a)};
    };
    CentipedePainter(spine, segments, head, tail).paint(c);
    c.outline(ink::Clear, ink::Night);
    return c;
}
