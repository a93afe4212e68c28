// Fixture pictures for the player-and-shots tests.
#include "tests/player/PlayerFixtures.h"

#include "tests/support/TestSupport.h"

int frameColour(int i)
{
    // For i from 0 to 7, red runs 20 to 195 and green 200 to 60, with blue fixed at 40, so no two
    // frames share a colour.
    return makecol(20 + 25 * i, 200 - 20 * i, 40);
}

int marginColour()
{
    return makecol(0, 0, 250);
}

void writeFrameSheet(const std::string& name, int margin, int w, int h, int count)
{
    // The margin is only on the top and the left; frames fill the sheet up to its right and bottom
    // edges.
    BITMAP* sheet = solidBitmap(margin + w * count, margin + h, marginColour());
    for (int i = 0; i < count; ++i)
        rectfill(sheet, margin + w * i, margin, margin + w * (i + 1) - 1, margin + h - 1, frameColour(i));
    save_pcx(name.c_str(), sheet, nullptr);
    destroy_bitmap(sheet);
}

void writePlayerPictures()
{
    writeFrameSheet("player.pcx", 0, 24, 16, 2);
    writeFrameSheet("playerkaboom.pcx", 0, 32, 32, 6);
}

void setMouse(int x, int y)
{
    // x goes in the high 16 bits and y in the low 16; the unsigned casts and the mask keep a
    // negative y out of x's bits.
    mouse_pos = static_cast<int>((static_cast<unsigned>(x) << 16) | (static_cast<unsigned>(y) & 0xFFFFu));
}
