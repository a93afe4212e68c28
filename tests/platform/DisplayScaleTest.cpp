// The scaled display: the factor a desktop gets, the modes tried, the mapping of screen pixels to
// game pixels and back (with the pointer's motion kept at every scale), and the scaled copy.
#include <gtest/gtest.h>

#include <allegro.h>

#include <vector>

#include "platform/DisplayMode.h"
#include "platform/DisplayScale.h"
#include "platform/MouseSeam.h"

namespace {

TEST(DisplayScale, WindowFactorLeavesRoomForTheFrameAndAPanel)
{
    struct Case {
        int w, h, factor;
    } cases[] = {
        {0, 0, 1},       {-1, -1, 1},     {640, 480, 1},   {800, 600, 1},   {1280, 1024, 1},
        {1300, 1000, 1}, {1366, 768, 1},  {1600, 900, 1},  {1920, 1000, 1}, {1300, 1080, 1},
        {1680, 1050, 2}, {1920, 1080, 2}, {1920, 1200, 2}, {2560, 1440, 2}, {2560, 1600, 3},
        {3840, 2160, 4}, {5120, 2880, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(DisplayScale::windowFactor(c.w, c.h), c.factor) << c.w << "x" << c.h;
}

TEST(DisplayScale, FullScreenFactorFillsTheDisplay)
{
    struct Case {
        int w, h, factor;
    } cases[] = {
        {0, 0, 0},       {0, 1080, 0},    {-640, 480, 0},  {600, 800, 0},   {640, 480, 1},
        {800, 600, 1},   {1024, 768, 1},  {1366, 768, 1},  {1280, 960, 2},  {1920, 1080, 2},
        {2560, 1440, 3}, {3840, 2160, 4}, {1279, 960, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(DisplayScale::fullScreenFactor(c.w, c.h), c.factor) << c.w << "x" << c.h;
}

struct ChoiceCase {
    bool windowed;
    int w, h;
    std::vector<DisplayMode::Choice> tried;
    bool managed = false;  // a window manager offers full screen
};

TEST(DisplayMode, TriesTheScaledModeThenTheOneOf640x480)
{
    const int win = GFX_AUTODETECT_WINDOWED;
    const int full = GFX_AUTODETECT_FULLSCREEN;
    const ChoiceCase cases[] = {
        {true, 1920, 1080, {{win, 1280, 960, 2}, {win, 640, 480, 1}}},
        {true, 3840, 2160, {{win, 2560, 1920, 4}, {win, 640, 480, 1}}},
        {true, 800, 600, {{win, 640, 480, 1}}},
        {true, 0, 0, {{win, 640, 480, 1}}},
        {false, 1920, 1080, {{full, 1920, 1080, 2}, {full, 640, 480, 1}}},
        {false, 800, 600, {{full, 800, 600, 1}, {full, 640, 480, 1}}},
        {false, 640, 480, {{full, 640, 480, 1}}},
        {false, 0, 0, {{full, 640, 480, 1}}},
        {false, 600, 400, {{full, 640, 480, 1}}},
        // A window manager that offers full screen gets a window of the display's size first.
        {false, 1920, 1080, {{win, 1920, 1080, 2, true}, {full, 1920, 1080, 2}, {full, 640, 480, 1}}, true},
        {false, 3840, 2160, {{win, 3840, 2160, 4, true}, {full, 3840, 2160, 4}, {full, 640, 480, 1}}, true},
        {false, 640, 480, {{win, 640, 480, 1, true}, {full, 640, 480, 1}}, true},
        {false, 0, 0, {{full, 640, 480, 1}}, true},
        {true, 1920, 1080, {{win, 1280, 960, 2}, {win, 640, 480, 1}}, true},
    };
    for (const ChoiceCase& c : cases) {
        std::vector<DisplayMode::Choice> got = DisplayMode::choices(c.windowed, c.w, c.h, c.managed);
        ASSERT_EQ(got.size(), c.tried.size()) << c.w << "x" << c.h;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].card, c.tried[i].card) << c.w << "x" << c.h << " try " << i;
            EXPECT_EQ(got[i].w, c.tried[i].w) << c.w << "x" << c.h << " try " << i;
            EXPECT_EQ(got[i].h, c.tried[i].h) << c.w << "x" << c.h << " try " << i;
            EXPECT_EQ(got[i].factor, c.tried[i].factor) << c.w << "x" << c.h << " try " << i;
            EXPECT_EQ(got[i].desktopFullScreen, c.tried[i].desktopFullScreen) << c.w << "x" << c.h << " try " << i;
        }
    }
}

// Screens the picture is shown on: windows (the picture fills them) and full screens (centred).
struct Screen {
    int factor, w, h, left, top;
};
const Screen Screens[] = {
    {1, 640, 480, 0, 0},     {2, 1280, 960, 0, 0},     {3, 1920, 1440, 0, 0}, {4, 2560, 1920, 0, 0},
    {5, 3200, 2400, 0, 0},   {1, 800, 600, 80, 60},    {2, 1920, 1080, 320, 60}, {3, 2560, 1440, 320, 0},
    {4, 3840, 2160, 640, 120},
};

TEST(DisplayScale, CentresThePicture)
{
    for (const Screen& s : Screens) {
        DisplayScale scale(s.factor, s.w, s.h);
        EXPECT_EQ(scale.factor(), s.factor);
        EXPECT_EQ(scale.left(), s.left) << s.w << "x" << s.h;
        EXPECT_EQ(scale.top(), s.top) << s.w << "x" << s.h;
        EXPECT_EQ(scale.shownW(), 640 * s.factor);
    }
}

// Every game pixel goes to a screen pixel that shows it, and every screen pixel of the picture
// shows the game pixel of its block, and is left where it is when put back on that game pixel.
TEST(DisplayScale, ScreenAndGamePixelsMapBothWaysAtEveryFactor)
{
    for (const Screen& s : Screens) {
        DisplayScale scale(s.factor, s.w, s.h);
        for (int g = 0; g < 640; ++g) {
            for (int from : {0, s.left + g * s.factor + s.factor / 2, s.w - 1}) {
                int x = scale.screenX(g, from);
                ASSERT_EQ(scale.gameX(x), g) << "factor " << s.factor << " game x " << g << " from " << from;
            }
        }
        for (int g = 0; g < 480; ++g) ASSERT_EQ(scale.gameY(scale.screenY(g, 0)), g) << "factor " << s.factor;
        for (int x = s.left; x < s.left + scale.shownW(); ++x) {
            ASSERT_EQ(scale.gameX(x), (x - s.left) / s.factor) << "factor " << s.factor << " screen x " << x;
            ASSERT_EQ(scale.screenX(scale.gameX(x), x), x) << "factor " << s.factor << " screen x " << x;
        }
        for (int y = s.top; y < s.top + scale.shownH(); ++y) {
            ASSERT_EQ(scale.gameY(y), (y - s.top) / s.factor) << "factor " << s.factor << " screen y " << y;
            ASSERT_EQ(scale.screenY(scale.gameY(y), y), y) << "factor " << s.factor << " screen y " << y;
        }
    }
}

// A pointer sent to another game pixel lands on the pixel of its block nearest to where it was:
// pushed one screen pixel into the next block, it goes back one screen pixel, no more.
TEST(DisplayScale, APointerPutBackMovesTheLeastItCan)
{
    DisplayScale scale(3, 1920, 1440);
    EXPECT_EQ(scale.screenX(10, 33), 32);  // from block 11's first pixel to block 10's last
    EXPECT_EQ(scale.screenX(11, 32), 33);  // and back
    EXPECT_EQ(scale.screenY(100, 500), 302);
    EXPECT_EQ(scale.screenY(100, 0), 300);
}

// The black border around a centred picture: the mouse is held to the picture (its range), places
// beyond it read as beyond the game's edges (which the game's own limits hold), and a pointer
// put anywhere lands inside the picture.
TEST(DisplayScale, TheBorderIsHeldToThePicturesEdge)
{
    DisplayScale scale(2, 1920, 1080);  // the picture at (320, 60), 1280 x 960
    EXPECT_EQ(scale.left(), 320);
    EXPECT_EQ(scale.right(), 1599);
    EXPECT_EQ(scale.top(), 60);
    EXPECT_EQ(scale.bottom(), 1019);
    EXPECT_EQ(scale.gameX(318), -1);
    EXPECT_EQ(scale.gameX(319), -1);
    EXPECT_EQ(scale.gameX(320), 0);
    EXPECT_EQ(scale.gameX(1599), 639);
    EXPECT_EQ(scale.gameX(1600), 640);
    EXPECT_EQ(scale.gameY(57), -2);
    EXPECT_EQ(scale.gameY(1019), 479);
    EXPECT_EQ(scale.gameY(1020), 480);
    EXPECT_EQ(DisplayScale().gameX(-5), -5);  // at 1x in the window, as the mouse always read
    EXPECT_EQ(scale.screenX(-4, 5), 320);
    EXPECT_EQ(scale.screenX(700, 1900), 1599);
    EXPECT_EQ(scale.screenY(-1, 0), 60);
    EXPECT_EQ(scale.screenY(480, 1079), 1019);
}

// The mouse seam at 2x: reads give game pixels, and a hand sliding along an edge the game holds
// the pointer to keeps all of its motion along the edge, however small its steps.
class MouseSeamScaled : public ::testing::Test {
protected:
    MouseSeamScaled()
    {
        DisplayMode::useScale(DisplayScale(2, 1280, 960));
        MouseSeam::resetRecord();
    }
    ~MouseSeamScaled() override
    {
        DisplayMode::useScale(DisplayScale());
        mouse_pos = 0;
    }
    static void pointerAt(int x, int y) { mouse_pos = (x << 16) | (y & 0xFFFF); }
};

TEST_F(MouseSeamScaled, ReadsTheGamePixelThePointerIsOn)
{
    int x = 0, y = 0;
    pointerAt(201, 801);
    MouseSeam::readLive(x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 400);
    MouseSeam::place(100, 400);  // where it is: no warp
    EXPECT_EQ(MouseSeam::warpCount(), 0);
    EXPECT_EQ(MouseSeam::placedX(), 100);
    MouseSeam::place(50, 60);
    EXPECT_EQ(MouseSeam::warpCount(), 1);
    EXPECT_EQ(MouseSeam::warpedX(), 101);
    EXPECT_EQ(MouseSeam::warpedY(), 121);
}

TEST_F(MouseSeamScaled, AHandSlidingAlongAHeldEdgeKeepsItsMotion)
{
    // The game holds the pointer at game y 368 or below (the top of a zone) while the hand moves
    // right in steps of one screen pixel and pushes upwards by one every step.
    const int edge = 368;
    int sx = 400, sy = 2 * edge;
    for (int step = 0; step < 200; ++step) {
        sx += 1;
        sy -= 1;
        pointerAt(sx, sy);
        int x = 0, y = 0;
        MouseSeam::readLive(x, y);
        if (y < edge) {
            int before = MouseSeam::warpCount();
            MouseSeam::place(x, edge);
            ASSERT_EQ(MouseSeam::warpCount(), before + 1) << "step " << step;
            sx = MouseSeam::warpedX();  // what position_mouse does with a mouse driver
            sy = MouseSeam::warpedY();
        }
    }
    int x = 0, y = 0;
    pointerAt(sx, sy);
    MouseSeam::readLive(x, y);
    EXPECT_EQ(x, (400 + 200) / 2) << "200 screen pixels of motion along the edge are 100 game pixels";
    EXPECT_EQ(y, edge);
}

// The scaled copy: each pixel a square block, at an offset; masked leaves the mask colour's
// blocks as they were; at every depth with a pixel type and at 24 bits.
TEST(DisplayMode, ScalesEachPixelIntoASquareBlock)
{
    for (int depth : {8, 16, 24, 32}) {
        for (int factor : {1, 2, 3}) {
            for (bool masked : {false, true}) {
                BITMAP* src = create_bitmap_ex(depth, 7, 5);
                BITMAP* dst = create_bitmap_ex(depth, 7 * factor + 4, 5 * factor + 3);
                const int mask = bitmap_mask_color(src);
                const int under = depth == 8 ? 3 : makecol_depth(depth, 10, 20, 30);
                clear_to_color(dst, under);
                for (int y = 0; y < 5; ++y)
                    for (int x = 0; x < 7; ++x)
                        putpixel(src, x, y, (x + y) % 4 == 0 ? mask
                                                             : (depth == 8 ? 10 + x + 7 * y : makecol_depth(depth, 40 * x, 50 * y, 200)));
                DisplayMode::scaleInto(src, dst, 3, 2, factor, masked);
                for (int y = 0; y < dst->h; ++y) {
                    for (int x = 0; x < dst->w; ++x) {
                        int gx = x - 3, gy = y - 2;
                        bool inside = gx >= 0 && gy >= 0 && gx < 7 * factor && gy < 5 * factor;
                        int want = under;
                        if (inside) {
                            int v = getpixel(src, gx / factor, gy / factor);
                            if (!(masked && v == mask)) want = v;
                        }
                        ASSERT_EQ(getpixel(dst, x, y), want)
                            << "depth " << depth << " factor " << factor << " masked " << masked << " at " << x << "," << y;
                    }
                }
                destroy_bitmap(src);
                destroy_bitmap(dst);
            }
        }
    }
}

} // namespace
