// IconPainter: the game's big icons (48 pixels and up), a green centipede curled into an open
// ring, painted afresh at each size so each stays crisp instead of being shrunk from a big one.
#pragma once

#include "tools/makeshellpics/Canvas.h"

class IconPainter {
public:
    // A size x size picture on transparent magenta.
    Canvas paint(int size) const;
};
