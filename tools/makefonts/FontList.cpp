// FontList: reads the list of fonts to make: picture name, face file, pixel size and style.
#include "tools/makefonts/FontList.h"

#include <fstream>
#include <sstream>

// Reads the list line by line: text from '#' onward is dropped, lines left with only spaces, tabs
// or carriage returns are skipped, and every other line must parse. The first bad line stops the
// read, and its error from parseLine gets "path:line: " put in front.
bool FontList::read(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        error_ = "cannot read " + path;
        return false;
    }
    std::string line;
    // Skipped lines still count, so the number in an error is the line as it stands in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (!parseLine(line)) {
            error_ = path + ":" + std::to_string(number) + ": " + error_;
            return false;
        }
    }
    // A file that holds only comments and blank lines is a failure too.
    if (entries_.empty()) error_ = path + ": no fonts listed";
    return !entries_.empty();
}

// A line: picture face width height smooth|mono padTop
bool FontList::parseLine(const std::string& line)
{
    std::istringstream words(line);
    FontEntry e;
    std::string style;
    // Reading stops at the first word that does not fit its field, so "a b 8 x smooth 0" fails on
    // x; words after the sixth are ignored.
    if (!(words >> e.picture >> e.face >> e.pixelWidth >> e.pixelHeight >> style >> e.padTop)) {
        error_ = "expected: picture face width height smooth|mono pad-top";
        return false;
    }
    if (style != "smooth" && style != "mono") {
        error_ = "style must be smooth or mono, not " + style;
        return false;
    }
    // Both sizes must be 4..200 pixels; padTop only has a lower bound.
    if (e.pixelWidth < 4 || e.pixelHeight < 4 || e.pixelWidth > 200 || e.pixelHeight > 200 || e.padTop < 0) {
        error_ = "pixel size out of range";
        return false;
    }
    e.smooth = style == "smooth";
    entries_.push_back(e);
    return true;
}
