// The four font pictures as built: the smooth ones grabbed the way the game builds them (alpha
// written from brightness), the two-colour ones through load_font; every character from space
// to '~', the menu items inside their hover rectangles, and mono fonts drawing the colour asked.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string gamePath(const char* name) { return std::string(GAME_DIR) + "/" + name; }

// The anti-aliased font procedure: a 32-bit copy whose alpha is (r + g + b) / 2 - 128 of the
// picture, written with the write-alpha blender, then grabbed and made translucent.
FONT* buildAlphaFont(const char* name)
{
    BITMAP* pic = load_bitmap(gamePath(name).c_str(), nullptr);
    if (!pic) return nullptr;
    BITMAP* copy = create_bitmap_ex(32, pic->w, pic->h);
    blit(pic, copy, 0, 0, 0, 0, pic->w, pic->h);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    set_write_alpha_blender();
    for (int y = 0; y < pic->h; ++y)
        for (int x = 0; x < pic->w; ++x) {
            int c = getpixel(pic, x, y);
            int v = (getr(c) + getg(c) + getb(c)) / 2;
            putpixel(copy, x, y, v < 128 ? 0 : v - 128);
        }
    solid_mode();
    FONT* f = grab_font_from_bitmap(copy);
    if (f) make_trans_font(f);
    destroy_bitmap(pic);
    destroy_bitmap(copy);
    return f;
}

FONT* loadMonoFont(const char* name)
{
    PALETTE pal;
    return load_font(gamePath(name).c_str(), pal, nullptr);
}

// PCX header: bits per pixel per plane (byte 3) and planes (byte 65).
void pcxDepth(const char* name, int& bits, int& planes)
{
    unsigned char header[128] = {};
    FILE* f = std::fopen(gamePath(name).c_str(), "rb");
    ASSERT_NE(f, nullptr) << name;
    ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
    std::fclose(f);
    bits = header[3];
    planes = header[65];
}

struct FontCase {
    const char* name;
    bool smooth;
    int minHeight, maxHeight;
};

const FontCase Fonts[] = {
    {"tahoma.pcx", true, 20, 24},
    {"tahoma18.pcx", true, 15, 18},
    {"font18.pcx", false, 16, 20},
    {"font36.pcx", false, 32, 40},
};

class GameFont : public ::testing::TestWithParam<FontCase> {
protected:
    void SetUp() override
    {
        font = GetParam().smooth ? buildAlphaFont(GetParam().name) : loadMonoFont(GetParam().name);
        ASSERT_NE(font, nullptr) << GetParam().name << " does not give a font";
    }
    void TearDown() override
    {
        if (font) destroy_font(font);
    }
    FONT* font = nullptr;
};

TEST_P(GameFont, IsStoredAtItsDepth)
{
    int bits = 0, planes = 0;
    pcxDepth(GetParam().name, bits, planes);
    EXPECT_EQ(bits, 8);
    EXPECT_EQ(planes, GetParam().smooth ? 3 : 1) << "smooth fonts are 24-bit, the others 8-bit";
}

TEST_P(GameFont, CoversSpaceToTildeWithInkOnEveryVisibleCharacter)
{
    EXPECT_EQ(get_font_range_begin(font, -1), 32);
    EXPECT_EQ(get_font_range_end(font, -1), 126);
    EXPECT_GE(text_height(font), GetParam().minHeight);
    EXPECT_LE(text_height(font), GetParam().maxHeight);

    BITMAP* bmp = create_bitmap(64, 64);
    for (int ch = 32; ch <= 126; ++ch) {
        char s[2] = {static_cast<char>(ch), 0};
        EXPECT_GT(text_length(font, s), 0) << "character " << ch;
        clear_to_color(bmp, 0);
        if (GetParam().smooth) set_alpha_blender();
        textout_ex(bmp, font, s, 0, 0, makecol(255, 255, 255), -1);
        solid_mode();
        int ink = 0;
        for (int y = 0; y < bmp->h; ++y)
            for (int x = 0; x < bmp->w; ++x) ink += (getpixel(bmp, x, y) & 0xffffff) != 0;
        if (ch == ' ') EXPECT_EQ(ink, 0);
        else EXPECT_GT(ink, 0) << "character '" << s << "' draws nothing";
    }
    destroy_bitmap(bmp);
}

INSTANTIATE_TEST_SUITE_P(Built, GameFont, ::testing::ValuesIn(Fonts),
                         [](const ::testing::TestParamInfo<FontCase>& info) {
                             std::string n = info.param.name;
                             return n.substr(0, n.find('.'));
                         });

// The alpha step writes alpha 127 into the yellow grid too; once a bitmap has alpha, Allegro
// takes the grid colour from the top-left pixel, so that pixel must be grid.
TEST(SmoothFonts, GridStartsAtTheTopLeftPixel)
{
    for (const char* name : {"tahoma.pcx", "tahoma18.pcx"}) {
        BITMAP* pic = load_bitmap(gamePath(name).c_str(), nullptr);
        ASSERT_NE(pic, nullptr) << name;
        int c = getpixel(pic, 0, 0);
        EXPECT_EQ(c, makecol(255, 255, 0)) << name;
        destroy_bitmap(pic);
    }
}

// Menu items are drawn at x 260 inside hover rectangles that start at x 255 and are 24 high.
TEST(SmoothFonts, MenuItemsFitTheirHoverRectangles)
{
    FONT* heading = buildAlphaFont("tahoma.pcx");
    ASSERT_NE(heading, nullptr);
    const struct {
        const char* text;
        int width;
    } items[] = {{"PLAY", 63}, {"SETTINGS", 113}, {"ABOUT", 85}, {"QUIT", 63}};
    for (const auto& item : items) EXPECT_LE(text_length(heading, item.text) + 5, item.width) << item.text;
    EXPECT_LE(text_height(heading), 24);
    destroy_font(heading);
}

// Settings options and page buttons are hover rectangles of their own width, 18 high.
TEST(SmoothFonts, BodyTextFitsTheOptionRectangles)
{
    FONT* body = buildAlphaFont("tahoma18.pcx");
    ASSERT_NE(body, nullptr);
    const struct {
        const char* text;
        int width;
    } options[] = {{"Off", 30},         {"Soft", 40},     {"Normal", 55}, {"Loud", 40},  {"Maximum", 70},
                   {"Full Screen", 85}, {"Windowed", 85}, {"Exit", 30},   {"Menu", 40}, {"Next", 40}, {"Back", 40}};
    for (const auto& o : options) EXPECT_LE(text_length(body, o.text), o.width) << o.text;
    EXPECT_LE(text_height(body), 18);
    destroy_font(body);
}

// White ink keeps its brightness through the alpha step: the heading shows, not a ghost.
TEST(SmoothFonts, InkComesOutOpaqueAndWhite)
{
    FONT* heading = buildAlphaFont("tahoma.pcx");
    ASSERT_NE(heading, nullptr);
    BITMAP* bmp = create_bitmap(120, 30);
    clear_to_color(bmp, 0);
    set_alpha_blender();
    textout_ex(bmp, heading, "PLAY", 0, 0, -1, -1);
    solid_mode();
    int brightest = 0;
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x) brightest = std::max(brightest, getr(getpixel(bmp, x, y)));
    EXPECT_GE(brightest, 250);
    destroy_bitmap(bmp);
    destroy_font(heading);
}

// Two-colour fonts are mono fonts: they draw in exactly the colour passed.
TEST(MonoFonts, DrawInTheColourPassed)
{
    for (const char* name : {"font18.pcx", "font36.pcx"}) {
        FONT* f = loadMonoFont(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_TRUE(is_mono_font(f)) << name;
        for (int colour : {makecol(250, 250, 250), makecol(255, 0, 0)}) {
            BITMAP* bmp = create_bitmap(300, 50);
            clear_to_color(bmp, 0);
            textout_ex(bmp, f, "Level 12", 0, 0, colour, -1);
            int inColour = 0, other = 0;
            for (int y = 0; y < bmp->h; ++y)
                for (int x = 0; x < bmp->w; ++x) {
                    int c = getpixel(bmp, x, y);
                    if (c == colour) ++inColour;
                    else if (c != 0) ++other;
                }
            EXPECT_GT(inColour, 50) << name;
            EXPECT_EQ(other, 0) << name;
            destroy_bitmap(bmp);
        }
        destroy_font(f);
    }
}

} // namespace
