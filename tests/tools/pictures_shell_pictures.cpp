// The shell's pictures as built: sizes, palette colours only, transparent magenta exactly where
// it belongs, the three darkening bands of the grass, and dark middles behind the screen text.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "tools/common/Palette.h"

namespace {

const int Magenta = 0xff00ff;

// A built picture loaded at 32 bits; pixels read back as 0xRRGGBB.
class Picture {
public:
    explicit Picture(const char* name) : bmp_(load_bitmap((std::string(GAME_DIR) + "/" + name).c_str(), nullptr)) {}
    ~Picture()
    {
        if (bmp_) destroy_bitmap(bmp_);
    }
    bool loaded() const { return bmp_ != nullptr; }
    int w() const { return bmp_->w; }
    int h() const { return bmp_->h; }
    int rgb(int x, int y) const
    {
        int c = getpixel(bmp_, x, y);
        return (getr(c) << 16) | (getg(c) << 8) | getb(c);
    }
    double luma(int x, int y) const
    {
        int c = rgb(x, y);
        return 0.3 * (c >> 16) + 0.59 * ((c >> 8) & 0xff) + 0.11 * (c & 0xff);
    }
    // Mean and spread of the brightness over a rectangle.
    void stats(int x0, int y0, int x1, int y1, double& mean, double& spread) const
    {
        double sum = 0, sum2 = 0;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++n) {
                double l = luma(x, y);
                sum += l;
                sum2 += l * l;
            }
        mean = sum / n;
        spread = std::sqrt(std::max(0.0, sum2 / n - mean * mean));
    }
    int magentaCount() const
    {
        int n = 0;
        for (int y = 0; y < h(); ++y)
            for (int x = 0; x < w(); ++x) n += rgb(x, y) == Magenta;
        return n;
    }

private:
    BITMAP* bmp_;
};

struct Expected {
    const char* name;
    int minW, maxW, minH, maxH;
    bool transparentSurround; // magenta corners (drawn as sprites) or fully opaque (blitted)
};

const Expected Pictures[] = {
    {"grass.pcx", 640, 640, 480, 480, false},
    {"scoloBGBlack.pcx", 480, 480, 480, 480, false},
    {"spiderBGBlack.pcx", 480, 480, 480, 480, false},
    // Centred at y 10 above the first menu item at y 220.
    {"title.pcx", 300, 600, 60, 200, true},
    {"tick.pcx", 16, 32, 16, 32, true},
    {"cursor.pcx", 8, 32, 8, 32, true},
};

class ShellPicture : public ::testing::TestWithParam<Expected> {};

TEST_P(ShellPicture, HasItsSizeAndOnlyPaletteColours)
{
    const Expected& e = GetParam();
    Picture p(e.name);
    ASSERT_TRUE(p.loaded()) << e.name;
    EXPECT_GE(p.w(), e.minW);
    EXPECT_LE(p.w(), e.maxW);
    EXPECT_GE(p.h(), e.minH);
    EXPECT_LE(p.h(), e.maxH);

    std::set<int> allowed(std::begin(palette::Colours), std::end(palette::Colours));
    allowed.insert(Magenta);
    std::set<int> strays;
    for (int y = 0; y < p.h(); ++y)
        for (int x = 0; x < p.w(); ++x)
            if (!allowed.count(p.rgb(x, y))) strays.insert(p.rgb(x, y));
    EXPECT_TRUE(strays.empty()) << e.name << " has " << strays.size() << " colours outside the palette";
}

TEST_P(ShellPicture, IsTransparentOnlyWhereItIsDrawnAsASprite)
{
    const Expected& e = GetParam();
    Picture p(e.name);
    ASSERT_TRUE(p.loaded()) << e.name;
    int magenta = p.magentaCount();
    if (!e.transparentSurround) {
        EXPECT_EQ(magenta, 0) << e.name << " is blitted whole: magenta would show";
        return;
    }
    EXPECT_EQ(p.rgb(p.w() - 1, 0), Magenta) << e.name;
    EXPECT_EQ(p.rgb(0, p.h() - 1), Magenta) << e.name;
    EXPECT_EQ(p.rgb(p.w() - 1, p.h() - 1), Magenta) << e.name;
    EXPECT_GT(magenta, p.w() * p.h() / 5) << e.name;
    EXPECT_LT(magenta, p.w() * p.h() * 9 / 10) << e.name << " is nearly empty";
}

INSTANTIATE_TEST_SUITE_P(Built, ShellPicture, ::testing::ValuesIn(Pictures),
                         [](const ::testing::TestParamInfo<Expected>& info) {
                             std::string n = info.param.name;
                             return n.substr(0, n.find('.'));
                         });

TEST(ShellPictures, TitleCornersAreTransparent)
{
    Picture p("title.pcx");
    ASSERT_TRUE(p.loaded());
    EXPECT_EQ(p.rgb(0, 0), Magenta);
}

TEST(ShellPictures, CursorTipIsTheOpaqueTopLeftPixel)
{
    Picture p("cursor.pcx");
    ASSERT_TRUE(p.loaded());
    EXPECT_NE(p.rgb(0, 0), Magenta) << "the hot spot is the top-left pixel";
    EXPECT_GT(p.luma(0, 0), 100) << "the tip must show on the black menu";
}

// The open field, the dark green zone from y 354 and the strip under the status line from
// y 452 get darker in turn, each change exactly at its row; the field stays quiet.
TEST(ShellPictures, GrassDarkensInThreeBandsAtTheirRows)
{
    Picture p("grass.pcx");
    ASSERT_TRUE(p.loaded());
    double field, zone, strip, spread, unused;
    p.stats(0, 0, 640, 354, field, spread);
    p.stats(0, 354, 640, 452, zone, unused);
    p.stats(0, 452, 640, 480, strip, unused);
    EXPECT_GT(field, zone + 15);
    EXPECT_GT(zone, strip + 10);
    EXPECT_LT(spread, 22) << "the field must stay low in contrast so sprites read over it";

    double above, below;
    p.stats(0, 340, 640, 354, above, unused);
    p.stats(0, 354, 640, 368, below, unused);
    EXPECT_GT(above, below + 15) << "the dark zone starts at y 354";
    p.stats(0, 438, 640, 452, above, unused);
    p.stats(0, 452, 640, 466, below, unused);
    EXPECT_GT(above, below + 10) << "the status strip starts at y 452";
}

// White text goes over the middle of both backgrounds (level and title, bonus lines): it stays
// dark there, while the creature itself is bright elsewhere.
TEST(ShellPictures, BackgroundsStayDarkBehindTheText)
{
    for (const char* name : {"scoloBGBlack.pcx", "spiderBGBlack.pcx"}) {
        Picture p(name);
        ASSERT_TRUE(p.loaded()) << name;
        double middle, spread;
        p.stats(110, 200, 370, 280, middle, spread);
        EXPECT_LT(middle, 25) << name;
        int lit = 0;
        for (int y = 0; y < p.h(); ++y)
            for (int x = 0; x < p.w(); ++x) lit += p.luma(x, y) > 90;
        EXPECT_GT(lit, 480 * 480 / 50) << name << " shows too little of its creature";
    }
}

} // namespace
