// SpriteIcon: the small icons (32 pixels and under), built from the game's own centipede sprites
// (pedeHead.pcx, pedeBody.pcx) so they read at a glance where a painted coil would blur.
#include "tools/makeicon/SpriteIcon.h"

#include "tools/common/Palette.h"

#include <allegro.h>
#include <cstdlib>

namespace {

constexpr int Frame = 16; // the sheets' frames are 16 x 16

// The palette colour nearest to an RGB value; the transparent magenta stays clear.
int nearestInk(int r, int g, int b)
{
    if (r == 255 && g == 0 && b == 255) return ink::Clear;
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < 32; ++i) {
        uint32_t c = palette::Colours[i];
        long dr = r - palette::red(c), dg = g - palette::green(c), db = b - palette::blue(c);
        long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

} // namespace

// The first frame of a sheet's row (row 0 of the head sheet faces up; row 1 of the body sheet
// walks up and down).
bool SpriteIcon::cut(const std::string& path, int row, Canvas& out)
{
    set_color_depth(32);
    BITMAP* sheet = load_bitmap(path.c_str(), nullptr);
    if (!sheet || sheet->w < Frame || sheet->h < Frame * (row + 1)) {
        error_ = "cannot read a " + std::to_string(Frame) + "-pixel frame from " + path;
        if (sheet) destroy_bitmap(sheet);
        return false;
    }
    out = Canvas(Frame, Frame);
    for (int y = 0; y < Frame; ++y) {
        for (int x = 0; x < Frame; ++x) {
            int c = getpixel(sheet, x, row * Frame + y);
            out.set(x, y, nearestInk(getr32(c), getg32(c), getb32(c)));
        }
    }
    destroy_bitmap(sheet);
    return true;
}

bool SpriteIcon::read(const std::string& folder)
{
    return cut(folder + "/pedeHead.pcx", 0, head_) && cut(folder + "/pedeBody.pcx", 1, body_);
}

Canvas SpriteIcon::paint(int size) const
{
    Canvas c(size, size);
    int scale = size >= 2 * Frame ? size / Frame : 1;
    if (size >= Frame + 8 && scale == 1) {
        // The head leads a body segment, as the centipede comes down the field turned upwards.
        int x = (size - Frame) / 2;
        c.stamp(body_, x, size - Frame);
        c.stamp(head_, x, 0);
        return c;
    }
    int at = (size - Frame * scale) / 2;
    for (int y = 0; y < Frame * scale; ++y)
        for (int x = 0; x < Frame * scale; ++x) c.set(at + x, at + y, head_.get(x / scale, y / scale));
    return c;
}
