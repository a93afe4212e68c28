// TickPainter: the settings screen's check mark, a shaded green tick on transparent magenta.
#include "tools/makeshellpics/TickPainter.h"

Canvas TickPainter::paint() const
{
    Canvas c(Size, Size);
    static const ink::Ramp green = {ink::Moss, ink::Green, ink::LightGreen, ink::LightGreen};
    auto stroke = [&](const ShapePixel& p) { c.set(p.x, p.y, Canvas::shade(green, 0.15 + 0.85 * Canvas::light(p.u, 0, p.angle), p.x, p.y, 0.5)); };
    // The short stroke first so the long one overlaps the corner.
    c.limb({4.5, 12.5}, {9.5, 18.0}, 2.2, 2.6, stroke);
    c.limb({9.5, 18.0}, {20.0, 4.5}, 2.6, 2.0, stroke);
    c.outline(ink::Clear, ink::Night);
    return c;
}
