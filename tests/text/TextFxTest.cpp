// TextFx: font building, centring rules, alignment and the timing of the text effects.
#include <gtest/gtest.h>

#include "tests/support/FontFixture.h"
#include "tests/support/PixelScan.h"

namespace {

// Each test gets a fresh FontFixture, its TextFx and a black 640 x 480 canvas, so neither ink nor
// running effects carry over between tests.
class TextFxTest : public ::testing::Test {
protected:
    FontFixture fonts;
    // Binds to the TextFx that fonts owns; this works only because fonts is declared, and so
    // built, before this reference.
    TextFx& fx = *fonts.text;
    BITMAP* canvas = create_bitmap(640, 480);

    TextFxTest() { clear_to_color(canvas, 0); }
    ~TextFxTest() override { destroy_bitmap(canvas); }
};

TEST_F(TextFxTest, AllFourFontsAreBuilt)
{
    // Each font must exist and have real size: taller than 8 pixels, and wider than 20 pixels for
    // the seven characters of "Level 1".
    for (FONT* f : {fx.bodyFont, fx.headingFont, fx.captionFont, fx.titleFont}) {
        ASSERT_NE(f, nullptr);
        EXPECT_GT(text_height(f), 8);
        EXPECT_GT(text_length(f, "Level 1"), 20);
    }
}

TEST_F(TextFxTest, TitleWithXZeroIsCentredHorizontallyOnly)
{
    fx.drawTitle(canvas, "Level 12", 0, 200, makecol(250, 250, 250));
    PixelScan s(canvas);
    ASSERT_FALSE(s.empty());
    // With x 0 the title is centred on the 640-wide canvas, so its ink should start near (640 -
    // width) / 2, within 6 pixels to allow for side bearings.
    int expectedLeft = (640 - text_length(fx.titleFont, "Level 12")) / 2;
    EXPECT_NEAR(s.left, expectedLeft, 6);
    // The top staying within half a text height below 200 shows that y was used as given and not
    // centred.
    EXPECT_GE(s.top, 200);
    EXPECT_LT(s.top, 200 + text_height(fx.titleFont) / 2);
    EXPECT_EQ(s.maxR, 250);  // the mono title font takes the colour passed
}

TEST_F(TextFxTest, YZeroCentresVertically)
{
    fx.drawText(canvas, "Fire to Continue", 40, 0);
    PixelScan s(canvas);
    ASSERT_FALSE(s.empty());
    // With y 0 the middle of the ink should land near 240, half the canvas height, while x 40 is
    // kept as given.
    EXPECT_NEAR((s.top + s.bottom) / 2, 240, text_height(fx.bodyFont) / 2 + 1);
    EXPECT_NEAR(s.left, 40, 3);
}

struct ColourCase {
    const char* name;
    int r, g, b;
};

TEST_F(TextFxTest, AntiAliasedTextShowsItsColourOnScreen)
{
    fx.drawHeading(canvas, "SETTINGS", 260, 280);
    PixelScan heading(canvas);
    // The heading keeps red at 0 while green and blue reach about 200; the body text below reaches
    // about 200 in red and green.
    EXPECT_EQ(heading.maxR, 0);
    EXPECT_NEAR(heading.maxG, 200, 4);
    EXPECT_NEAR(heading.maxB, 200, 4);

    clear_to_color(canvas, 0);
    fx.drawText(canvas, "Fire to Continue", 100, 100);
    PixelScan body(canvas);
    EXPECT_NEAR(body.maxR, 200, 4);
    EXPECT_NEAR(body.maxG, 200, 4);
}

TEST_F(TextFxTest, HeadingAlignedRightEndsAtXAndOtherAlignsDrawNothing)
{
    // 'L' must draw nothing, which also leaves the canvas empty, so the scan after 'R' measures
    // only the right-aligned drawing.
    fx.drawHeadingAligned(canvas, "Accuracy", 300, 100, 'L');
    EXPECT_TRUE(PixelScan(canvas).empty());
    fx.drawHeadingAligned(canvas, "Accuracy", 300, 100, 'R');
    PixelScan s(canvas);
    ASSERT_FALSE(s.empty());
    EXPECT_LE(s.right, 300);
    EXPECT_GE(s.right, 300 - 6);
}

TEST(FontRule, BrightnessBecomesAlpha)
{
    // The cases fit (r + g + b) / 2 - 128 floored at 0: 86,86,86 gives 258 / 2 - 128 = 1, 85,85,85
    // gives 0, and 255,255,255 gives 382 - 128 = 254.
    struct Case {
        int r, g, b, alpha;
    } cases[] = {
        {0, 0, 0, 0}, {85, 85, 85, 0}, {86, 85, 85, 0}, {86, 86, 86, 1}, {128, 128, 0, 0},
        {200, 200, 200, 172}, {255, 255, 255, 254},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFx::alphaOf(makecol(c.r, c.g, c.b)), c.alpha) << c.r << "," << c.g << "," << c.b;
}

TEST_F(TextFxTest, UpdateReportsWhetherAnyEffectRuns)
{
    // An empty effect list makes update report false.
    EXPECT_FALSE(fx.update());
    fx.addScore(100, 50, 60, 255, true);
    EXPECT_TRUE(fx.update());
}

TEST_F(TextFxTest, ScoreFadesRisesAndEndsAfter1270Ticks)
{
    // After 1260 ticks the score's alpha is 3 and its ink starts about 31 pixels above y 300; nine
    // more ticks still report work and the tenth finds the list empty, 1270 in all.
    fx.addScore(10, 100, 300, 255, true);
    for (int i = 0; i < 1260; ++i) ASSERT_TRUE(fx.update()) << "tick " << i;
    ASSERT_EQ(fx.effects.size(), 1u);
    EXPECT_EQ(fx.effects.front().alpha, 3);
    fx.draw(canvas);
    PixelScan s(canvas);
    ASSERT_FALSE(s.empty());
    EXPECT_GE(s.top, 300 - 31);
    EXPECT_LT(s.top, 300 - 31 + text_height(fx.captionFont));
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(fx.update());
    EXPECT_FALSE(fx.update());
    EXPECT_TRUE(fx.effects.empty());
}

TEST_F(TextFxTest, FadingEffectWithAlpha3EndsOnItsFirstStep)
{
    // An alpha of 3 lasts nine updates, matching the last ten ticks of the score test.
    fx.addCaption("x", 10, 10, 3, true);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(fx.update());
    EXPECT_FALSE(fx.update());
}

TEST_F(TextFxTest, CaptionWithoutFadeStaysUntilCleared)
{
    // Without fading, 5000 ticks leave alpha at 200; only clear removes the effect.
    fx.addCaption("still", 10, 10, 200, false);
    for (int i = 0; i < 5000; ++i) fx.update();
    ASSERT_EQ(fx.effects.size(), 1u);
    EXPECT_EQ(fx.effects.front().alpha, 200);
    fx.clear();
    EXPECT_FALSE(fx.update());
}

} // namespace
