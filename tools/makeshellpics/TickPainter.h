// TickPainter: the settings screen's check mark, a shaded green tick on transparent magenta.
#pragma once

#include "tools/makeshellpics/Canvas.h"

class TickPainter {
public:
    static constexpr int Size = 24;
    Canvas paint() const;
};
