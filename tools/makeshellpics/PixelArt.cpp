// PixelArt: reads a small picture drawn as text, one character per pixel, with a legend that
// gives each character its colour as hex RGB (a palette colour, or ff00ff for transparent).
#include "tools/makeshellpics/PixelArt.h"

#include "tools/common/Palette.h"

#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

// The ink of an RGB value, or -2 when it is neither a palette colour nor the transparent one.
int inkOf(uint32_t rgb)
{
    if (rgb == palette::Transparent) return ink::Clear;
    for (int i = 0; i < 32; ++i)
        if (palette::Colours[i] == rgb) return i;
    return -2;
}

} // namespace

bool PixelArt::addLegend(const std::string& line)
{
    if (line.size() < 10 || line[1] != ' ' || line[3] != ' ') {
        error_ = "legend lines read \": c rrggbb\", not \"" + line + "\"";
        return false;
    }
    unsigned char key = static_cast<unsigned char>(line[2]);
    int colour = inkOf(static_cast<uint32_t>(std::strtoul(line.substr(4, 6).c_str(), nullptr, 16)));
    if (colour == -2) {
        error_ = "colour " + line.substr(4, 6) + " is not in the palette";
        return false;
    }
    legend_[key] = colour;
    known_[key] = true;
    return true;
}

bool PixelArt::read(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        error_ = "cannot read " + path;
        return false;
    }
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == ':') {
            if (!addLegend(line)) return false;
            continue;
        }
        if (!rows.empty() && line.size() != rows[0].size()) {
            error_ = path + ": rows differ in length";
            return false;
        }
        rows.push_back(line);
    }
    if (rows.empty()) {
        error_ = path + ": no pixels";
        return false;
    }
    canvas_ = Canvas(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            unsigned char key = static_cast<unsigned char>(rows[y][x]);
            if (!known_[key]) {
                error_ = path + ": character '" + rows[y][x] + "' has no colour";
                return false;
            }
            canvas_.set(static_cast<int>(x), static_cast<int>(y), legend_[key]);
        }
    }
    return true;
}
