// SheetPicture: places palette grids into a magenta bitmap and saves it.
#include "tools/makesprites/SheetPicture.h"

#include "tools/common/Palette.h"

namespace {
// Turns 0xRRGGBB into a colour of Allegro's current colour depth.
int toAllegro(uint32_t c) { return makecol(palette::red(c), palette::green(c), palette::blue(c)); }
} // namespace

SheetPicture::SheetPicture(int w, int h) : bmp_(create_bitmap(w, h))
{
    // Cells that are never placed stay magenta and read as transparent.
    clear_to_color(bmp_, toAllegro(palette::Transparent));
}

SheetPicture::~SheetPicture() { destroy_bitmap(bmp_); }

// Transparent pixels are written too, so a later grid replaces an earlier one wherever they
// overlap.
void SheetPicture::place(const PixelGrid& grid, int x, int y)
{
    for (int gy = 0; gy < grid.height(); ++gy)
        for (int gx = 0; gx < grid.width(); ++gx) putpixel(bmp_, x + gx, y + gy, toAllegro(grid.at(gx, gy)));
}

// save_pcx returns zero on success.
bool SheetPicture::save(const std::string& name) const { return save_pcx(name.c_str(), bmp_, nullptr) == 0; }
