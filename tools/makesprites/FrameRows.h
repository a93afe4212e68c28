// FrameRows: a sheet whose frames are whole grids of one book, laid out in rows and columns of
// equal cells and given the dark outline by the tool.
#pragma once

#include <string>

class FrameRows {
public:
    // Writes sheetName from the grids of the book at bookPath. With one row the grids are named
    // prefix0, prefix1, ...; with several, prefix<row>_<column>. Grid (row, column) goes to
    // (w * column, h * row) and must be exactly w x h. On any fault prints it and returns false.
    static bool make(const std::string& bookPath, const std::string& sheetName, const std::string& prefix,
                     int columns, int rows, int w, int h);
};
