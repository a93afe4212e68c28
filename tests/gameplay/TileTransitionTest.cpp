// Tile transition: the diagonal timing of the tiles, and mask-coloured pixels staying transparent.
#include <gtest/gtest.h>

#include "gameplay/TileTransition.h"

namespace {

// Runs tile transitions against two 640 by 480 bitmaps, which the 80-pixel tiles the tests address
// divide into an 8 by 6 grid from tile (0, 0) to tile (7, 5).
class TileTransitionTest : public ::testing::Test {
protected:
    BITMAP* picture = create_bitmap(640, 480);
    BITMAP* target = create_bitmap(640, 480);

    TileTransitionTest()
    {
        clear_to_color(picture, makecol(200, 30, 30));
        rectfill(picture, 80, 80, 159, 159, makecol(255, 0, 255));  // tile (1, 1) all mask colour
        // The target starts all mask colour, so any pixel a draw leaves alone reads back as mask
        // colour.
        clear_to_color(target, makecol(255, 0, 255));
    }
    ~TileTransitionTest() override
    {
        destroy_bitmap(picture);
        destroy_bitmap(target);
    }
};

TEST_F(TileTransitionTest, TilesGrowInADiagonalWave)
{
    TileTransition t;
    EXPECT_EQ(t.counterAt(0, 0), -1);
    // The far corner starts 48 counts behind the top-left tile, which is why the wave ends 48
    // steps after that tile is whole.
    EXPECT_EQ(t.counterAt(7, 5), -49);
    for (int i = 0; i < 20; ++i) t.step();
    EXPECT_EQ(t.counterAt(0, 0), 1);
    t.step();
    EXPECT_EQ(t.counterAt(0, 0), 0);  // the top-left tile is whole after 21 steps
    EXPECT_LT(t.counterAt(1, 0), 0 + 5);
    EXPECT_FALSE(t.done());
    for (int i = 21; i < 68; ++i) t.step();
    EXPECT_FALSE(t.done());
    t.step();
    // The last tile finishes 48 steps after the top-left one: 21 + 48 = 69.
    EXPECT_TRUE(t.done());  // 69 steps in all
}

TEST_F(TileTransitionTest, OneStepPerTenTicksStartingWithTheFirst)
{
    TileTransition t;
    int ticks = 0;
    while (!t.done()) {
        t.tick();
        ++ticks;
    }
    // The first tick steps at once and each of the other 68 steps takes ten ticks: 1 + 680 = 681.
    EXPECT_EQ(ticks, 1 + 68 * 10);
}

TEST_F(TileTransitionTest, GrowingTileIsCentredAndMaskColourStaysTransparent)
{
    TileTransition t;
    for (int i = 0; i < 11; ++i) t.step();  // tile (0, 0) now 10 steps into its growth: w = 10
    t.draw(picture, target);
    EXPECT_EQ(getpixel(target, 40, 40), makecol(200, 30, 30));
    EXPECT_EQ(getpixel(target, 19, 40), makecol(255, 0, 255));
    // Pixel 19 is untouched and pixel 20 drawn, so the growing tile spans an equal width on each
    // side of its centre at x 40.
    EXPECT_EQ(getpixel(target, 20, 40), makecol(200, 30, 30));
    while (!t.done()) t.step();
    t.draw(picture, target);
    EXPECT_EQ(getpixel(target, 639, 479), makecol(200, 30, 30));
    // Tile (1, 1) is all mask colour in the picture, so even when whole it leaves the target's
    // mask colour showing, while x 160 starts tile (2, 1) and shows red.
    EXPECT_EQ(getpixel(target, 120, 120), makecol(255, 0, 255));
    EXPECT_EQ(getpixel(target, 80, 80), makecol(255, 0, 255));
    EXPECT_EQ(getpixel(target, 160, 120), makecol(200, 30, 30));
}

} // namespace
