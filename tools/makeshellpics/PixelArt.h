// PixelArt: reads a small picture drawn as text, one character per pixel, with a legend that
// gives each character its colour as hex RGB (a palette colour, or ff00ff for transparent).
#pragma once

#include "tools/makeshellpics/Canvas.h"

#include <string>

class PixelArt {
public:
    // Lines starting with '#' are comments; ": c rrggbb" gives character c its colour; every
    // other line is a row of pixels. False with error() set when the file is missing, a row
    // length differs, or a character or colour is unknown.
    bool read(const std::string& path);
    const Canvas& canvas() const { return canvas_; }
    const std::string& error() const { return error_; }

private:
    bool addLegend(const std::string& line);

    int legend_[256] = {};
    bool known_[256] = {};
    Canvas canvas_{0, 0};
    std::string error_;
};
