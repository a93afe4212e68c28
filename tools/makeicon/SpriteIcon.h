// SpriteIcon: the small icons (32 pixels and under), built from the game's own centipede sprites
// (pedeHead.pcx, pedeBody.pcx) so they read at a glance where a painted coil would blur.
#pragma once

#include "tools/makeshellpics/Canvas.h"

#include <string>

class SpriteIcon {
public:
    // Reads the head facing up and a body segment walking up from the two sheets in folder.
    // False with error() set when a sheet is missing or too small.
    bool read(const std::string& folder);
    // 16: the head; 24: the head over a body segment; 32: the head at twice its size.
    Canvas paint(int size) const;
    const std::string& error() const { return error_; }

private:
    bool cut(const std::string& path, int row, Canvas& out);

    Canvas head_{0, 0};
    Canvas body_{0, 0};
    std::string error_;
};
