// ScoloBackgroundPainter: the wave intro's 480 x 480 picture, a large centipede coiled round a
// dark centre where the level and the wave's title are written.
#pragma once

#include "tools/makeshellpics/Canvas.h"

class ScoloBackgroundPainter {
public:
    static constexpr int Size = 480;
    Canvas paint() const;
};
