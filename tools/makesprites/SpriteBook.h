// SpriteBook: the sprites of one text file in data/sprites. A file holds a legend of characters
// ("colour o 222034": the character o stands for that palette colour; '.' is always transparent)
// and named grids ("grid name" followed by equal-length rows, ended by a blank line).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/makesprites/PixelGrid.h"

class SpriteBook {
public:
    // Reads the file; on any fault (missing file, unknown colour or character, ragged rows) the
    // book stays empty and error() says what and where.
    explicit SpriteBook(const std::string& path);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    bool has(const std::string& name) const { return rows_.count(name) != 0; }
    // True when the named grid exists and uses only characters of the legend.
    bool drawable(const std::string& name) const;
    // The named grid in colours (an empty grid when unknown).
    PixelGrid grid(const std::string& name) const;
    // The named grid's characters as written.
    const std::vector<std::string>& rows(const std::string& name) const;

private:
    bool readLine(const std::string& line, int number);
    bool addColour(const std::string& line, int number);
    bool endGrid(int number);
    bool fault(int number, const std::string& what);

    std::string path_;
    std::string error_;
    std::map<char, uint32_t> legend_;
    std::map<std::string, std::vector<std::string>> rows_;
    std::string open_; // grid being read, empty between grids
};
