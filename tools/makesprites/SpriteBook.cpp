// SpriteBook: reads the legend and the grids of a sprite text file.
#include "tools/makesprites/SpriteBook.h"

#include <fstream>
#include <sstream>

#include "tools/common/Palette.h"

namespace {
// Checks the colour against each entry of palette::Colours in turn.
bool inPalette(uint32_t c)
{
    for (uint32_t p : palette::Colours)
        if (p == c) return true;
    return false;
}
} // namespace

SpriteBook::SpriteBook(const std::string& path) : path_(path)
{
    // '.' is set before any line is read, and addColour() refuses '.', so it cannot be given
    // another colour.
    legend_['.'] = palette::Transparent;
    std::ifstream in(path);
    if (!in) {
        error_ = path + ": cannot be read";
        return;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Dropping a trailing CR lets files with CRLF line ends give the same row lengths.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Reading stops at the first fault; fault() has already emptied the grids.
        if (!readLine(line, number)) return;
    }
    // Closes a grid that runs to the end of the file without a blank line after it. An empty last
    // grid still sets the error.
    endGrid(number);
}

bool SpriteBook::readLine(const std::string& line, int number)
{
    if (line.empty()) return endGrid(number);
    // A '#' line inside a grid is skipped without closing that grid.
    if (line[0] == '#') return true;
    // A colour line closes any open grid. Colours are looked up only when grid() is called, so a
    // legend line also applies to grids above it, and a second line for the same character
    // replaces the first.
    if (line.rfind("colour ", 0) == 0) return endGrid(number) && addColour(line, number);
    if (line.rfind("grid ", 0) == 0) {
        if (!endGrid(number)) return false;
        open_ = line.substr(5);
        if (open_.empty() || rows_.count(open_)) return fault(number, "grid name missing or used twice");
        // The empty entry is created at once, so a second "grid" line with the same name is caught
        // as a duplicate.
        rows_[open_];
        return true;
    }
    if (open_.empty()) return fault(number, "row outside a grid");
    std::vector<std::string>& rows = rows_[open_];
    // Every row must match the length of the grid's first row.
    if (!rows.empty() && rows.front().size() != line.size()) return fault(number, "row length differs");
    rows.push_back(line);
    return true;
}

bool SpriteBook::addColour(const std::string& line, int number)
{
    std::istringstream words(line.substr(7));
    std::string ch, hex;
    words >> ch >> hex;
    if (ch.size() != 1 || ch[0] == '.' || hex.size() != 6) return fault(number, "expected: colour <char> <rrggbb>");
    uint32_t c = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
    if (!inPalette(c)) return fault(number, "colour " + hex + " is not in the palette");
    legend_[ch[0]] = c;
    return true;
}

bool SpriteBook::endGrid(int number)
{
    // With no grid open there is nothing to check, so several blank lines in a row are accepted.
    if (open_.empty()) return true;
    const std::vector<std::string>& rows = rows_[open_];
    std::string name = open_;
    // The name is cleared before the check, so a failed grid never stays open.
    open_.clear();
    if (rows.empty()) return fault(number, "grid " + name + " has no rows");
    return true;
}

// Emptying the grids makes has() and drawable() false for every name once any fault has happened.
bool SpriteBook::fault(int number, const std::string& what)
{
    error_ = path_ + ":" + std::to_string(number) + ": " + what;
    rows_.clear();
    return false;
}

PixelGrid SpriteBook::grid(const std::string& name) const
{
    auto it = rows_.find(name);
    if (it == rows_.end()) return PixelGrid();
    const std::vector<std::string>& rows = it->second;
    // Every grid left after construction has at least one row, so front() is valid here.
    PixelGrid g(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            auto c = legend_.find(rows[y][x]);
            // Characters without a colour become transparent here; drawable() is the call that
            // reports them.
            g.set(x, y, c == legend_.end() ? palette::Transparent : c->second);
        }
    return g;
}

const std::vector<std::string>& SpriteBook::rows(const std::string& name) const
{
    // A static empty vector lets an unknown name still return a valid reference.
    static const std::vector<std::string> none;
    auto it = rows_.find(name);
    return it == rows_.end() ? none : it->second;
}

bool SpriteBook::drawable(const std::string& name) const
{
    auto it = rows_.find(name);
    if (it == rows_.end()) return false;
    for (const std::string& row : it->second)
        for (char c : row)
            if (!legend_.count(c)) return false;
    return true;
}
