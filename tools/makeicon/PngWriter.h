// PngWriter: writes a Canvas as an 8-bit RGBA PNG (transparent where the canvas is clear), the
// format desktops read icons in; compressed with zlib.
#pragma once

#include "tools/makeshellpics/Canvas.h"

#include <string>

class PngWriter {
public:
    // False when the file cannot be written or compressed.
    static bool save(const Canvas& c, const std::string& path);
};
