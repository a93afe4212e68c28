// Tests of the player's bullet: firing, climbing, retiring at the top, hit tests and the trail.
#include "sprites/Bullet.h"

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace {

const int BulletH = 8;

// A fully set w x h mask, released with the test.
struct SolidMask {
    PixelMask* mask;
    SolidMask(int w, int h)
    {
        BITMAP* bmp = solidBitmap(w, h);
        mask = PixelMask::fromBitmap(bmp);
        destroy_bitmap(bmp);
    }
    ~SolidMask() { PixelMask::destroy(mask); }
    const PixelMask& operator*() const { return *mask; }
};

class BulletTest : public ::testing::Test {
protected:
    BulletTest()
    {
        writeSolidPcx("bullet.pcx", 2, BulletH);
        bullet = new Bullet;
    }
    ~BulletTest() override { delete bullet; }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) bullet->update();
    }

    TempDir dir;
    Bullet* bullet;
};

TEST_F(BulletTest, StartsAboveTheFiringPointAndFirstMovesOnTheSecondTick)
{
    EXPECT_FALSE(bullet->inFlight());
    EXPECT_EQ(-10, bullet->y);
    bullet->fire(110, 400);
    EXPECT_TRUE(bullet->inFlight());
    EXPECT_EQ(110, bullet->x);
    EXPECT_EQ(400 - BulletH, bullet->y);
    ticks(1);
    EXPECT_EQ(392, bullet->y);
    ticks(1);
    EXPECT_EQ(391, bullet->y);
    ticks(20);
    EXPECT_EQ(381, bullet->y);
    EXPECT_EQ(110, bullet->x);
}

TEST_F(BulletTest, NewBulletWaitsTwoTicksAlsoAfterAHitBetweenSteps)
{
    SolidMask target(4, 4);
    bullet->fire(110, 400);
    ticks(1);  // half-way to the next step
    ASSERT_TRUE(bullet->hit(*target, 110, 392));
    bullet->fire(200, 300);
    ticks(1);
    EXPECT_EQ(292, bullet->y);
    ticks(1);
    EXPECT_EQ(291, bullet->y);
}

TEST_F(BulletTest, FiringWhileOneFliesChangesNothing)
{
    bullet->fire(110, 400);
    ticks(1);  // one tick left until the next step
    bullet->fire(300, 200);
    EXPECT_EQ(110, bullet->x);
    EXPECT_EQ(392, bullet->y);
    ticks(1);  // a reset countdown would hold the bullet here one more tick
    EXPECT_EQ(391, bullet->y);
}

TEST_F(BulletTest, RetiresAtTheTopInsteadOfLeavingTheScreen)
{
    bullet->fire(50, BulletH);  // starts at y = 0
    ASSERT_EQ(0, bullet->y);
    ticks(1);
    EXPECT_TRUE(bullet->inFlight());
    EXPECT_EQ(0, bullet->y);
    ticks(1);
    EXPECT_FALSE(bullet->inFlight());
    EXPECT_EQ(-10, bullet->x);
    EXPECT_EQ(-10, bullet->y);
    ticks(5);  // an idle bullet stays put
    EXPECT_EQ(-10, bullet->y);
}

TEST_F(BulletTest, MissedBulletIsRetiredAfterTwiceItsHeightPlusOneTicks)
{
    bullet->fire(50, 400);  // y0 = 392
    ticks(2 * (392 + 1) - 1);
    EXPECT_TRUE(bullet->inFlight());
    ticks(1);
    EXPECT_FALSE(bullet->inFlight());
    bullet->fire(60, 300);  // a new bullet can start at once
    EXPECT_EQ(292, bullet->y);
}

TEST_F(BulletTest, HitNeedsAnOverlappingPixel)
{
    SolidMask target(10, 10);
    struct Case {
        int mx, my;
        bool hit;
    } cases[] = {
        {100, 392, true},   // bullet in the target's top-left corner
        {91, 392, true},    // target's last column on the bullet's first
        {90, 392, false},   // target ends just left of the bullet (x 90 ... 99)
        {102, 392, false},  // target starts just right of the bullet (x 100 ... 101)
        {100, 400, false},  // target starts just below the bullet (y 392 ... 399)
        {100, 383, true},   // target's last row on the bullet's first
        {100, 382, false},  // target ends just above
    };
    for (const Case& c : cases) {
        bullet->clear();
        bullet->fire(100, 400);
        EXPECT_EQ(c.hit, bullet->hit(*target, c.mx, c.my)) << c.mx << "," << c.my;
        EXPECT_EQ(!c.hit, bullet->inFlight()) << c.mx << "," << c.my;
    }
}

TEST_F(BulletTest, HitWithoutABulletIsFalseEvenOnTheIdlePlace)
{
    SolidMask target(40, 40);
    EXPECT_FALSE(bullet->hit(*target, -20, -20));  // covers the idle place (-10, -10)
    bullet->fire(100, 400);
    ASSERT_TRUE(bullet->hit(*target, 90, 380));
    EXPECT_FALSE(bullet->hit(*target, -20, -20));
}

TEST_F(BulletTest, FirstTargetThatOverlapsTakesTheBullet)
{
    SolidMask first(16, 16);
    SolidMask second(16, 16);
    bullet->fire(100, 400);
    EXPECT_TRUE(bullet->hit(*first, 96, 388));
    EXPECT_FALSE(bullet->hit(*second, 94, 390));
    EXPECT_FALSE(bullet->inFlight());
    EXPECT_EQ(-10, bullet->y);
}

// Drawing: the trail shows the previous bullet's ghosts until the new bullet has made three steps.
class BulletDrawTest : public BulletTest {
protected:
    BulletDrawTest() : bmp(solidBitmap(640, 480, makecol(0, 0, 0))) {}
    ~BulletDrawTest() override { destroy_bitmap(bmp); }

    // Red channel of the pixel at (x, y) after drawing the bullet onto black.
    int shade(int x, int y)
    {
        clear_to_color(bmp, makecol(0, 0, 0));
        bullet->draw(bmp);
        return getr(getpixel(bmp, x, y));
    }

    BITMAP* bmp;
};

TEST_F(BulletDrawTest, GhostsFadeFourEightAndTwelvePixelsBelow)
{
    bullet->fire(100, 400);
    ticks(6);  // three steps: the bullet is at y = 389
    ASSERT_EQ(389, bullet->y);
    EXPECT_EQ(255, shade(100, 389));
    // Ghosts at y = 393, 397 and 401, each 8 high, drawn farthest first: only the farthest has
    // rows of its own; the others show as the nearer ghost blended over the farther one.
    EXPECT_NEAR(64, shade(100, 405), 3);
    int second = shade(100, 402);  // 128 over 64
    EXPECT_GT(second, 128);
    EXPECT_LT(second, 192);
    int first = shade(100, 398);  // 192 over 128
    EXPECT_GT(first, 192);
    EXPECT_LT(first, 255);
    EXPECT_EQ(0, shade(100, 409));
    // Firing again while it flies leaves the trail as it is.
    bullet->fire(300, 200);
    EXPECT_NEAR(64, shade(100, 408), 3);
}

TEST_F(BulletDrawTest, NewBulletDragsThePreviousTrailUntilItsThirdStep)
{
    SolidMask target(4, 4);
    bullet->fire(100, 400);
    ticks(6);
    ASSERT_TRUE(bullet->hit(*target, 100, 389));
    EXPECT_EQ(0, shade(100, 408));  // no bullet: nothing drawn, trail included
    bullet->fire(300, 200);
    EXPECT_EQ(255, shade(300, 192));
    EXPECT_NEAR(64, shade(100, 408), 3);  // the old ghosts
    ticks(4);                             // two steps: the oldest ghost, sunk by 6, is still the old one
    EXPECT_NEAR(64, shade(100, 406), 3);
    ticks(2);  // third step: all three ghosts belong to the new bullet
    EXPECT_EQ(0, shade(100, 406));
    EXPECT_NEAR(64, shade(300, 189 + 12 + 7), 3);
}

TEST_F(BulletDrawTest, ClearForgetsBulletAndTrail)
{
    bullet->fire(100, 400);
    ticks(6);
    bullet->clear();
    EXPECT_FALSE(bullet->inFlight());
    EXPECT_EQ(-10, bullet->x);
    bullet->fire(300, 200);
    clear_to_color(bmp, makecol(0, 0, 0));
    bullet->draw(bmp);
    int lit = 0;
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x)
            if (getpixel(bmp, x, y) != makecol(0, 0, 0)) ++lit;
    EXPECT_EQ(2 * BulletH, lit);  // the bullet alone, no ghost anywhere
}

TEST(BulletPicture, MissingPictureIsReportedByName)
{
    TempDir dir;
    FailCatcher catcher;
    try {
        Bullet bullet;
        FAIL() << "no failure reported";
    } catch (const AssetFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("bullet.pcx"), std::string::npos) << failure.what();
    }
}

} // namespace
