// SheetPicture: a true-colour Allegro bitmap filled with transparent magenta, onto which the tool
// places grids at the sheet's cut rectangles before saving it as PCX.
#pragma once

#include <allegro.h>
#include <string>

#include "tools/makesprites/PixelGrid.h"

class SheetPicture {
public:
    SheetPicture(int w, int h);
    ~SheetPicture();
    SheetPicture(const SheetPicture&) = delete;
    SheetPicture& operator=(const SheetPicture&) = delete;

    // Puts every pixel of the grid (transparent ones too) with its corner at (x, y).
    void place(const PixelGrid& grid, int x, int y);
    // Writes the picture as PCX; false when the file cannot be written.
    bool save(const std::string& name) const;

private:
    BITMAP* bmp_;
};
