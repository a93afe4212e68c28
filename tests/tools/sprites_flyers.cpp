// The wasp's and the butterfly's sheets as built: sizes, a whole creature inside every frame,
// palette colours only, and every wasp row facing its direction of the loop.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/BuiltPicture.h"
#include "tools/common/Palette.h"

namespace {

struct FlyerSheet {
    const char* name;
    int frame;  // square frames, eight rows of eight
};
const FlyerSheet Flyers[] = {{"wasp.pcx", 48}, {"butterfly.pcx", 32}};

bool inPalette(uint32_t c)
{
    for (uint32_t p : palette::Colours)
        if (p == c) return true;
    return c == palette::Transparent;
}

TEST(FlyerSheets, EightRowsOfEightFramesEachWithAWholeCreatureInPaletteColours)
{
    for (const FlyerSheet& s : Flyers) {
        BITMAP* bmp = loadBuilt(s.name);
        ASSERT_NE(bmp, nullptr) << s.name;
        EXPECT_EQ(bmp->w, 8 * s.frame) << s.name;
        EXPECT_EQ(bmp->h, 8 * s.frame) << s.name;
        for (int r = 0; r < 8; ++r)
            for (int j = 0; j < 8; ++j) {
                int opaque = 0, onEdge = 0, foreign = 0;
                for (int y = 0; y < s.frame; ++y)
                    for (int x = 0; x < s.frame; ++x) {
                        uint32_t c = rgbAt(bmp, s.frame * j + x, s.frame * r + y);
                        foreign += !inPalette(c);
                        if (c == palette::Transparent) continue;
                        ++opaque;
                        onEdge += x == 0 || y == 0 || x == s.frame - 1 || y == s.frame - 1;
                    }
                EXPECT_GT(opaque, s.frame * s.frame / 8) << s.name << " row " << r << " frame " << j;
                EXPECT_EQ(onEdge, 0) << s.name << " row " << r << " frame " << j << " is cut off";
                EXPECT_EQ(foreign, 0) << s.name << " row " << r << " frame " << j;
            }
        destroy_bitmap(bmp);
    }
}

// Row r of the wasp flies at (180 + 45 r) degrees clockwise from up: its red eyes lie that way
// from the middle of the frame.
TEST(FlyerSheets, EachWaspRowFacesItsDirectionOfTheLoop)
{
    BITMAP* bmp = loadBuilt("wasp.pcx");
    ASSERT_NE(bmp, nullptr);
    for (int r = 0; r < 8; ++r) {
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                if (rgbAt(bmp, x, 48 * r + y) == 0xac3232) sx += x + 0.5 - 24, sy += y + 0.5 - 24, ++n;
        ASSERT_GT(n, 4) << "row " << r;
        double a = (180.0 + 45.0 * r) * M_PI / 180.0;
        double along = (sx / n) * std::sin(a) - (sy / n) * std::cos(a);  // towards the heading
        EXPECT_GT(along, 8.0) << "row " << r;
    }
    destroy_bitmap(bmp);
}

} // namespace
