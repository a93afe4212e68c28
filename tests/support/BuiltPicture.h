// BuiltPicture: a picture file of the built game folder, loaded, and its colours read as 0xRRGGBB.
#pragma once

#include <allegro.h>

#include <cstdint>
#include <string>

// The built picture `name` (a file of the game folder), or null when it cannot be read.
inline BITMAP* loadBuilt(const std::string& name)
{
    return load_bitmap((std::string(GAME_DIR) + "/" + name).c_str(), nullptr);
}

// The colour of pixel (x, y) as 0xRRGGBB.
inline uint32_t rgbAt(BITMAP* bmp, int x, int y)
{
    int c = getpixel(bmp, x, y);
    return static_cast<uint32_t>(getr(c) << 16 | getg(c) << 8 | getb(c));
}
