// Sprite sheets as built, by meaning: the centipede heads face the way their cell says, the body
// rows run their walking cycles in the order the game steps through them, and the player's two
// frames flicker without changing shape, with the gun where the bullet leaves.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/BuiltPicture.h"
#include "tools/common/Palette.h"

namespace {

// The opaque pixels of a 16 x 16 cell, row by row.
using Shape = std::vector<bool>;

Shape shapeAt(BITMAP* bmp, int x0, int y0)
{
    Shape s(256);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) s[y * 16 + x] = rgbAt(bmp, x0 + x, y0 + y) != palette::Transparent;
    return s;
}

Shape mirrored(const Shape& s)
{
    Shape out(256);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) out[y * 16 + 15 - x] = s[y * 16 + x];
    return out;
}

// A quarter turn clockwise: what faced left faces up.
Shape turnedRight(const Shape& s)
{
    Shape out(256);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) out[y * 16 + x] = s[(15 - x) * 16 + y];
    return out;
}

// Body cell of cycle frame k for a row: row 0 runs left to right, the others right to left.
int cycleX(int row, int k) { return row == 0 ? 16 * k : 112 - 16 * k; }

TEST(CentipedeSheets, HeadsFaceUpRightDownLeft)
{
    BITMAP* heads = loadBuilt("pedeHead.pcx");
    ASSERT_NE(heads, nullptr);
    // The yellow of eyes and mandibles sits at the front of the head.
    const int wantX[4] = {0, 1, 0, -1}, wantY[4] = {-1, 0, 1, 0};
    for (int cell = 0; cell < 4; ++cell) {
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (rgbAt(heads, 16 * cell + x, y) == 0xfbf236) sx += x - 7.5, sy += y - 7.5, ++n;
        ASSERT_GT(n, 0) << "head " << cell;
        double cx = sx / n, cy = sy / n;
        EXPECT_TRUE(wantX[cell] == 0 ? std::abs(cx) < 1.0 : cx * wantX[cell] > 2.0) << "head " << cell << " x " << cx;
        EXPECT_TRUE(wantY[cell] == 0 ? std::abs(cy) < 1.0 : cy * wantY[cell] > 2.0) << "head " << cell << " y " << cy;
    }
    destroy_bitmap(heads);
}

TEST(CentipedeSheets, BodyRowsStepThroughOneWalkInTheirCycleOrder)
{
    BITMAP* body = loadBuilt("pedeBody.pcx");
    ASSERT_NE(body, nullptr);
    for (int k = 0; k < 8; ++k) {
        Shape left = shapeAt(body, cycleX(0, k), 0);
        EXPECT_EQ(shapeAt(body, cycleX(1, k), 16), turnedRight(left)) << "up, cycle frame " << k;
        EXPECT_EQ(shapeAt(body, cycleX(2, k), 32), mirrored(left)) << "right, cycle frame " << k;
        EXPECT_EQ(shapeAt(body, cycleX(3, k), 48), turnedRight(turnedRight(turnedRight(left))))
            << "down, cycle frame " << k;
        Shape next = shapeAt(body, cycleX(0, (k + 1) % 8), 0);
        EXPECT_NE(left, next) << "the legs stand still from cycle frame " << k << " to the next";
    }
    destroy_bitmap(body);
}

TEST(PlayerSheet, FramesFlickerWithOneShapeAndTheGunAtTheTopCentre)
{
    BITMAP* ship = loadBuilt("player.pcx");
    ASSERT_NE(ship, nullptr);
    int colourChanges = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) {
            uint32_t a = rgbAt(ship, x, y), b = rgbAt(ship, 24 + x, y);
            // The second frame is the collision shape; the first must cover exactly the same pixels.
            EXPECT_EQ(a == palette::Transparent, b == palette::Transparent) << "pixel " << x << "," << y;
            if (a != b) ++colourChanges;
        }
    EXPECT_GT(colourChanges, 2) << "the two frames hardly differ";
    // The bullet, 4 wide, leaves from x + 10: the top row holds only the gun's muzzle there.
    for (int x = 0; x < 24; ++x)
        EXPECT_EQ(rgbAt(ship, x, 0) != palette::Transparent, x >= 10 && x <= 13) << "top row, x " << x;
    destroy_bitmap(ship);
}

TEST(BulletSheet, IsABrightBoltWithAWhiteTip)
{
    BITMAP* bolt = loadBuilt("bullet.pcx");
    ASSERT_NE(bolt, nullptr);
    int core = 0, tipWhite = 0;
    for (int y = 0; y < bolt->h; ++y)
        for (int x = 0; x < bolt->w; ++x) {
            uint32_t c = rgbAt(bolt, x, y);
            if (c == 0xfbf236) ++core;
            if (c == 0xffffff && y < 2) ++tipWhite;
        }
    EXPECT_GE(core, 4);
    EXPECT_GE(tipWhite, 2);
    destroy_bitmap(bolt);
}

} // namespace
