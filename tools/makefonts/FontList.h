// FontList: reads the list of fonts to make: picture name, face file, pixel size and style.
#pragma once

#include <string>
#include <vector>

struct FontEntry {
    std::string picture;  // file written into the game folder
    std::string face;     // TrueType file name inside the font folder
    int pixelWidth = 0;
    int pixelHeight = 0;
    bool smooth = false;  // anti-aliased true-colour sheet, else two-colour 8-bit sheet
    int padTop = 0;       // empty rows above the tallest ink
};

class FontList {
public:
    // Parses the list; false with error() naming the line when it is malformed or missing.
    bool read(const std::string& path);
    const std::vector<FontEntry>& entries() const { return entries_; }
    const std::string& error() const { return error_; }

private:
    bool parseLine(const std::string& line);

    std::vector<FontEntry> entries_;
    std::string error_;
};
