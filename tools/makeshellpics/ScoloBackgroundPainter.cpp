// ScoloBackgroundPainter: the wave intro's 480 x 480 picture, a large centipede coiled round a
// dark centre where the level and the wave's title are written.
#include "tools/makeshellpics/ScoloBackgroundPainter.h"

#include "tools/makeshellpics/CentipedePainter.h"

#include <algorithm>
#include <cmath>

Canvas ScoloBackgroundPainter::paint() const
{
    Canvas c(Size, Size, ink::Black);
    const double pi = 3.14159265358979;
    // Head at the top, facing right; the body coils once round the centre, drawing inwards, so
    // the tail ends just under the head: a centipede chasing its tail round the wave's title.
    auto spine = [pi](double t) {
        double a = -0.42 * pi - t * 2.0 * pi;
        double inwards = t < 0.7 ? 0.0 : (t - 0.7) / 0.3;
        double rx = 186 - 10 * t - 66 * inwards * inwards;
        double ry = 178 - 10 * t - 62 * inwards * inwards;
        return Point{238 + rx * std::cos(a), 242 + ry * std::sin(a)};
    };
    CentipedePainter pede(spine, 30, 40, 10);
    // Whatever reaches into the middle, where the level and the title are written, stays dark.
    pede.setDimming([](int x, int y) {
        double dx = std::max(0.0, std::abs(x - 240.0) - 120) / 40;
        double dy = std::max(0.0, std::abs(y - 240.0) - 40) / 40;
        return std::min(1.0, 0.35 + std::sqrt(dx * dx + dy * dy));
    });
    pede.paint(c);
    return c;
}
