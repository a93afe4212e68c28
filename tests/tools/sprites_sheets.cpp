// Sprite sheets as built: exact sizes, a visible picture in every cut frame, clean explosion
// margins, and nothing but palette colours and the transparent magenta.
#include <allegro.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/BuiltPicture.h"
#include "tools/common/Palette.h"

namespace {

struct SheetSize {
    const char* name;
    int w, h;
};

// The sizes the game's cut rectangles imply (explosion sheets with their 1-pixel margins).
const SheetSize Sizes[] = {
    {"mushroom.pcx", 80, 16},      {"stone.pcx", 16, 16},        {"deadly.pcx", 16, 16},
    {"mushKaboom.pcx", 181, 20},   {"poisonKaboom.pcx", 601, 41}, {"deadlykaboom.pcx", 128, 8},
    {"player.pcx", 48, 16},        {"playerkaboom.pcx", 192, 32}, {"bullet.pcx", 4, 8},
    {"enemyKaboom.pcx", 193, 25},  {"pedeHead.pcx", 64, 16},      {"pedeBody.pcx", 128, 64},
};

// Each entry is a strip of count frames, each w by h, the first at (x0, y0) and each next one
// stepX to the right. For example, poisonKaboom's 15 frames of 40 start at x 1, so the last ends
// at 1 + 14 * 40 + 40 = 601, which is the width listed in Sizes.
struct Cut {
    const char* name;
    int x0, y0, stepX, w, h, count;
};

// Every frame the game cuts, as it cuts it.
const Cut Cuts[] = {
    {"mushroom.pcx", 0, 0, 16, 16, 16, 5},       {"stone.pcx", 0, 0, 16, 16, 16, 1},
    {"deadly.pcx", 0, 0, 16, 16, 16, 1},         {"mushKaboom.pcx", 1, 0, 20, 20, 20, 9},
    {"poisonKaboom.pcx", 1, 1, 40, 40, 40, 15},  {"deadlykaboom.pcx", 0, 0, 16, 16, 8, 8},
    {"player.pcx", 0, 0, 24, 24, 16, 2},         {"playerkaboom.pcx", 0, 0, 32, 32, 32, 6},
    {"bullet.pcx", 0, 0, 4, 4, 8, 1},            {"enemyKaboom.pcx", 1, 1, 24, 24, 24, 8},
    {"pedeHead.pcx", 0, 0, 16, 16, 16, 4},       {"pedeBody.pcx", 0, 0, 16, 16, 16, 8},
    {"pedeBody.pcx", 0, 16, 16, 16, 16, 8},      {"pedeBody.pcx", 0, 32, 16, 16, 16, 8},
    {"pedeBody.pcx", 0, 48, 16, 16, 16, 8},
};

// Counts the pixels in the rectangle that are not the transparent magenta. Nothing is clipped
// here, so callers pass rectangles that the size test expects to lie inside the sheet.
int opaqueIn(BITMAP* bmp, int x0, int y0, int w, int h)
{
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (rgbAt(bmp, x, y) != palette::Transparent) ++n;
    return n;
}

// Parameterised over Sizes, so each sheet passes or fails as its own test case.
class SpriteSheets : public ::testing::TestWithParam<SheetSize> {};

TEST_P(SpriteSheets, HasTheSizeTheCutsImplyAndOnlyPaletteColours)
{
    const SheetSize& s = GetParam();
    BITMAP* bmp = loadBuilt(s.name);
    ASSERT_NE(bmp, nullptr) << s.name << " was not built";
    EXPECT_EQ(bmp->w, s.w) << s.name;
    EXPECT_EQ(bmp->h, s.h) << s.name;
    std::set<uint32_t> allowed(std::begin(palette::Colours), std::end(palette::Colours));
    // Transparent is added here because this loop visits every pixel, not only the opaque ones.
    allowed.insert(palette::Transparent);
    int strays = 0, nearMagenta = 0;
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x) {
            uint32_t c = rgbAt(bmp, x, y);
            if (!allowed.count(c)) ++strays;
            // A colour close to magenta but not equal to it would be drawn rather than skipped.
            // These thresholds catch such near misses, e.g. 0xf000f0 (red 240, green 0, blue 240).
            bool magentaLike = palette::red(c) > 200 && palette::blue(c) > 200 && palette::green(c) < 80;
            if (magentaLike && c != palette::Transparent) ++nearMagenta;
        }
    EXPECT_EQ(strays, 0) << s.name << " has colours outside the palette";
    EXPECT_EQ(nearMagenta, 0) << s.name << " has nearly-transparent colours that would show as pink";
    destroy_bitmap(bmp);
}

// Each case is named after the file name up to its first dot, so "mushroom.pcx" becomes
// "mushroom". This relies on the names in Sizes staying distinct.
INSTANTIATE_TEST_SUITE_P(Built, SpriteSheets, ::testing::ValuesIn(Sizes),
                         [](const ::testing::TestParamInfo<SheetSize>& info) {
                             std::string n = info.param.name;
                             return n.substr(0, n.find('.'));
                         });

// A frame passes with a single non-transparent pixel. pedeBody appears four times, once per row at
// y0 0, 16, 32 and 48, and each entry loads the sheet afresh.
TEST(SpriteSheetCuts, EveryCutFrameShowsSomething)
{
    for (const Cut& c : Cuts) {
        BITMAP* bmp = loadBuilt(c.name);
        ASSERT_NE(bmp, nullptr) << c.name;
        for (int i = 0; i < c.count; ++i)
            EXPECT_GT(opaqueIn(bmp, c.x0 + c.stepX * i, c.y0, c.w, c.h), 0) << c.name << " frame " << i << " at y "
                                                                              << c.y0;
        destroy_bitmap(bmp);
    }
}

TEST(SpriteSheetCuts, ExplosionMarginsAreTransparent)
{
    // The top flag says whether the sheet also has a transparent first row. mushKaboom's cuts
    // start at y 0, so only its left column is checked.
    struct Margin {
        const char* name;
        bool top;
    };
    for (Margin m : {Margin{"mushKaboom.pcx", false}, Margin{"poisonKaboom.pcx", true}, Margin{"enemyKaboom.pcx", true}}) {
        BITMAP* bmp = loadBuilt(m.name);
        ASSERT_NE(bmp, nullptr) << m.name;
        // Column 0 is the 1-pixel margin that these sheets' cuts step over with x0 = 1.
        EXPECT_EQ(opaqueIn(bmp, 0, 0, 1, bmp->h), 0) << m.name << " left margin";
        if (m.top) {
            EXPECT_EQ(opaqueIn(bmp, 0, 0, bmp->w, 1), 0) << m.name << " top margin";
        }
        destroy_bitmap(bmp);
    }
}

} // namespace
