// The spider, slug and dragonfly sheets as built: the sizes the game cuts, palette colours only,
// a dark outline all round, frames that really change, and heads that face the way they move.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/support/BuiltPicture.h"
#include "tools/common/Palette.h"

namespace {

bool opaque(BITMAP* bmp, int x, int y)
{
    return x >= 0 && y >= 0 && x < bmp->w && y < bmp->h && rgbAt(bmp, x, y) != palette::Transparent;
}

struct Sheet {
    const char* name;
    int frameW, frameH, columns, rows;
};

const Sheet Sheets[] = {
    {"spider.pcx", 32, 24, 8, 1},
    {"slug.pcx", 32, 32, 9, 1},
    {"dragonfly.pcx", 32, 32, 2, 8},
};

// The opaque pixels of frame (row, column), row by row.
std::vector<uint32_t> frameAt(BITMAP* bmp, const Sheet& s, int row, int column)
{
    std::vector<uint32_t> px;
    for (int y = 0; y < s.frameH; ++y)
        for (int x = 0; x < s.frameW; ++x) px.push_back(rgbAt(bmp, s.frameW * column + x, s.frameH * row + y));
    return px;
}

class CreatureSheets : public ::testing::TestWithParam<Sheet> {};

TEST_P(CreatureSheets, CutSizePaletteAndOutline)
{
    const Sheet& s = GetParam();
    BITMAP* bmp = loadBuilt(s.name);
    ASSERT_NE(bmp, nullptr) << s.name << " was not built";
    EXPECT_EQ(bmp->w, s.frameW * s.columns);
    EXPECT_EQ(bmp->h, s.frameH * s.rows);
    std::set<uint32_t> allowed(std::begin(palette::Colours), std::end(palette::Colours));
    int strays = 0, unlined = 0;
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x) {
            if (!opaque(bmp, x, y)) continue;
            if (!allowed.count(rgbAt(bmp, x, y))) ++strays;
            // Within its frame, an opaque pixel beside a transparent one is the dark outline.
            const int fx = x % s.frameW, fy = y % s.frameH;
            bool edge = false;
            const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (auto& n : d) {
                int nx = fx + n[0], ny = fy + n[1];
                if (nx < 0 || ny < 0 || nx >= s.frameW || ny >= s.frameH) continue;
                edge = edge || !opaque(bmp, x + n[0], y + n[1]);
            }
            if (edge && rgbAt(bmp, x, y) != palette::Outline) ++unlined;
        }
    EXPECT_EQ(strays, 0) << s.name;
    EXPECT_EQ(unlined, 0) << s.name;
    destroy_bitmap(bmp);
}

TEST_P(CreatureSheets, EveryFrameShowsSomethingAndNeighboursDiffer)
{
    const Sheet& s = GetParam();
    BITMAP* bmp = loadBuilt(s.name);
    ASSERT_NE(bmp, nullptr);
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.columns; ++c) {
            std::vector<uint32_t> f = frameAt(bmp, s, r, c);
            int shown = static_cast<int>(std::count_if(f.begin(), f.end(), [](uint32_t p) { return p != palette::Transparent; }));
            EXPECT_GT(shown, s.frameW * s.frameH / 10) << s.name << " frame " << r << "," << c;
            EXPECT_NE(f, frameAt(bmp, s, r, (c + 1) % s.columns)) << s.name << " frame " << r << "," << c;
        }
    destroy_bitmap(bmp);
}

INSTANTIATE_TEST_SUITE_P(Built, CreatureSheets, ::testing::ValuesIn(Sheets),
                         [](const ::testing::TestParamInfo<Sheet>& i) {
                             std::string n = i.param.name;
                             return n.substr(0, n.find('.'));
                         });

// Centre of the pixels of one colour set in a frame, relative to the frame's centre.
bool centreOf(BITMAP* bmp, int x0, int y0, int w, int h, const std::set<uint32_t>& colours, double& cx, double& cy)
{
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (colours.count(rgbAt(bmp, x0 + x, y0 + y))) sx += x - (w - 1) / 2.0, sy += y - (h - 1) / 2.0, ++n;
    if (n == 0) return false;
    cx = sx / n, cy = sy / n;
    return true;
}

// The dragonfly's eyes lead: in rows 1, 3, 5 and 7 they sit towards the diagonal it flies.
TEST(DragonflySheet, EyesLeadTheFourDiagonals)
{
    BITMAP* bmp = loadBuilt("dragonfly.pcx");
    ASSERT_NE(bmp, nullptr);
    const struct { int row, dx, dy; } rows[] = {{1, 1, 1}, {3, -1, 1}, {5, -1, -1}, {7, 1, -1}};
    for (auto r : rows)
        for (int f = 0; f < 2; ++f) {
            double cx = 0, cy = 0;
            ASSERT_TRUE(centreOf(bmp, 32 * f, 32 * r.row, 32, 32, {0x37946e, 0x99e550}, cx, cy));
            EXPECT_GT(cx * r.dx, 3.0) << "row " << r.row;
            EXPECT_GT(cy * r.dy, 3.0) << "row " << r.row;
        }
    destroy_bitmap(bmp);
}

// The spider walks down the screen: its red eyes are in the lower half of every frame.
TEST(SpiderSheet, RedEyesFaceDown)
{
    BITMAP* bmp = loadBuilt("spider.pcx");
    ASSERT_NE(bmp, nullptr);
    for (int f = 0; f < 8; ++f) {
        double cx = 0, cy = 0;
        ASSERT_TRUE(centreOf(bmp, 32 * f, 0, 32, 24, {0xd95763}, cx, cy));
        EXPECT_GT(cy, 2.0);
        EXPECT_LT(std::abs(cx), 1.0);
    }
    destroy_bitmap(bmp);
}

// The slug stretches and contracts: its length changes by several pixels over the nine frames.
TEST(SlugSheet, BodyStretchesAndContracts)
{
    BITMAP* bmp = loadBuilt("slug.pcx");
    ASSERT_NE(bmp, nullptr);
    int shortest = 99, longest = 0;
    for (int f = 0; f < 9; ++f) {
        int left = 32, right = -1;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (opaque(bmp, 32 * f + x, y)) left = std::min(left, x), right = std::max(right, x);
        shortest = std::min(shortest, right - left + 1);
        longest = std::max(longest, right - left + 1);
    }
    EXPECT_GE(longest - shortest, 5);
    destroy_bitmap(bmp);
}

} // namespace
