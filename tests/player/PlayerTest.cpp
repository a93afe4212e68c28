// Tests of the player: movement traced against a real field, the zone, the death explosion,
// the spare-life icons and the lives-changed animation.
#include "player/Player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "field/MushroomField.h"
#include "platform/MouseSeam.h"
#include "recording/LiveSeam.h"
#include "tests/player/PlayerFixtures.h"
#include "tests/support/TestSupport.h"

namespace {

const int Black = 0;

class PlayerTest : public ::testing::Test {
protected:
    PlayerTest()
    {
        writeOpaqueFieldPictures();
        writePlayerPictures();
        field = new MushroomField;
        player = new Player;
        bmp = create_bitmap(640, 480);
        setMouse(0, 0);
        mouse_b = 0;
        key[KEY_SPACE] = 0;
        MouseSeam::resetRecord();
    }
    ~PlayerTest() override
    {
        delete player;
        delete field;
        destroy_bitmap(bmp);
        setMouse(0, 0);
        mouse_b = 0;
        key[KEY_SPACE] = 0;
    }

    // One movement tick towards the mouse at (mx, my).
    void moveTo(int mx, int my)
    {
        setMouse(mx, my);
        ASSERT_FALSE(player->update(*field, seam));
    }

    // A solid 24 x 16 creature at (x, y) touches the player: true when that kills it.
    bool touchedByEnemy(int x, int y)
    {
        BITMAP* b = solidBitmap(24, 16);
        PixelMask* touch = PixelMask::fromBitmap(b);
        destroy_bitmap(b);
        bool hit = player->hitBy(*touch, x, y);
        PixelMask::destroy(touch);
        return hit;
    }

    // Colour of (x, y) after drawing onto black with draw.
    template <typename Draw>
    int pixelAfter(Draw draw, int x, int y)
    {
        clear_to_color(bmp, Black);
        draw(bmp);
        return getpixel(bmp, x, y);
    }

    // Which explosion frame the dying player shows (-1 when it shows a walking frame).
    int deathFrameShown()
    {
        int c = pixelAfter([this](BITMAP* b) { player->draw(b); }, player->x - 8, player->y - 8);
        for (int i = 0; i < 6; ++i)
            if (c == frameColour(i)) return i;
        return -1;
    }

    // True when the flying life icon's top-left corner is at (x, y).
    bool livesIconAt(int x, int y)
    {
        clear_to_color(bmp, Black);
        player->drawLivesAnim(bmp);
        return getpixel(bmp, x, y) != Black && getpixel(bmp, x - 1, y) == Black &&
               getpixel(bmp, x, y - 1) == Black;
    }

    TempDir dir;
    MushroomField* field;
    Player* player;
    LiveSeam seam;
    BITMAP* bmp;
};

TEST_F(PlayerTest, StartsAtTheWaveStartPlace)
{
    EXPECT_EQ(308, player->x);
    EXPECT_EQ(440, player->y);
    player->x = 5;
    player->startWave();
    EXPECT_EQ(308, player->x);
    EXPECT_EQ(440, player->y);
}

TEST_F(PlayerTest, FollowsTheMouseInsideTheZoneAndPutsTheMouseBackOnlyWhenClamped)
{
    struct Case {
        int mx, my, x, y;
        bool placed;  // the mouse is put onto the player
    } cases[] = {
        {1000, 0, 616, 368, true},  // clamped to the top-right corner of the zone
        {0, 479, 0, 432, true},     // bottom-left corner
        {-5, 400, 0, 400, true},    // left of the zone
        {300, 400, 300, 400, false}, // inside: the mouse already is where the player goes
        {616, 368, 616, 368, false},
        {0, 432, 0, 432, false},
    };
    for (const Case& c : cases) {
        player->startWave();
        MouseSeam::resetRecord();
        moveTo(c.mx, c.my);
        EXPECT_EQ(c.x, player->x) << c.mx << "," << c.my;
        EXPECT_EQ(c.y, player->y) << c.mx << "," << c.my;
        EXPECT_EQ(c.placed ? 1 : 0, MouseSeam::placeCount()) << c.mx << "," << c.my;
        if (!c.placed) continue;
        EXPECT_EQ(c.x, MouseSeam::placedX());
        EXPECT_EQ(c.y, MouseSeam::placedY());
    }
}

TEST_F(PlayerTest, MouseOnThePlayerIsLeftAlone)
{
    moveTo(300, 400);
    MouseSeam::resetRecord();
    moveTo(300, 400);
    EXPECT_EQ(0, MouseSeam::placeCount());
    EXPECT_EQ(300, player->x);
    EXPECT_EQ(400, player->y);
}

// A hand moving the pointer: each step moves the mouse from where it is now (where the game last
// put it, if it did), then the game takes one tick.
class HandTest : public PlayerTest {
protected:
    void handStep(int dx, int dy)
    {
        int placed = MouseSeam::placeCount();
        moveTo(mouseX + dx, mouseY + dy);
        mouseX += dx;
        mouseY += dy;
        if (MouseSeam::placeCount() != placed) {
            mouseX = MouseSeam::placedX();
            mouseY = MouseSeam::placedY();
        }
    }
    int mouseX = 0;
    int mouseY = 0;
};

TEST_F(HandTest, SmallStepsOnFreeGroundAndAlongTheZoneEdgeAreFollowedInFull)
{
    struct Case {
        const char* name;
        int startY;
        int dy;          // pushed down a little with every step
        int warps;       // how often the game puts the mouse back
    } cases[] = {
        {"free ground", 410, 0, 0},
        {"along the bottom edge, pushed against it", 432, 2, 40},
        {"along the top edge, pushed against it", 368, -1, 40},
    };
    for (const Case& c : cases) {
        field->cells.clear();
        player->startWave();
        mouseX = 200;
        mouseY = c.startY;
        moveTo(mouseX, mouseY);
        ASSERT_EQ(200, player->x) << c.name;
        ASSERT_EQ(c.startY, player->y) << c.name;
        MouseSeam::resetRecord();
        const int steps[] = {3, 5, 1, 6, 2, 4, 3, 6};
        int moved = 0;
        for (int i = 0; i < 40; ++i) {
            int dx = steps[i % 8];
            handStep(dx, c.dy);
            moved += dx;
            ASSERT_EQ(200 + moved, player->x) << c.name << ", step " << i;
            ASSERT_EQ(c.startY, player->y) << c.name << ", step " << i;
        }
        for (int i = 0; i < 40; ++i) handStep(-steps[i % 8], c.dy);
        EXPECT_EQ(200, player->x) << c.name;
        EXPECT_EQ(c.startY, player->y) << c.name;
        EXPECT_EQ(2 * c.warps, MouseSeam::placeCount()) << c.name;
    }
}

TEST_F(HandTest, MotionIntoACellIsLostAndTheMouseIsPutBackOntoThePlayer)
{
    ASSERT_TRUE(field->plant(256, 384, Mushroom));  // 256 ... 271, the player 24 wide
    mouseX = 200;
    mouseY = 384;
    moveTo(mouseX, mouseY);
    MouseSeam::resetRecord();
    for (int i = 0; i < 20; ++i) handStep(4, 0);  // the hand goes on to x = 280
    EXPECT_EQ(232, player->x);                     // the last free place before the cell
    EXPECT_EQ(232, mouseX);
    EXPECT_EQ(232, MouseSeam::placedX());
    handStep(-6, 0);  // back off: followed at once, no warp
    EXPECT_EQ(226, player->x);
    EXPECT_EQ(226, mouseX);
}

TEST_F(PlayerTest, StopsOnTheLastFreePointBeforeACell)
{
    // One cell at (208, 384): 208 ... 223 wide, 384 ... 399 high.
    struct Case {
        int fromX, fromY, mouseX, mouseY, x, y;
    } cases[] = {
        {100, 370, 300, 370, 184, 370},  // rightwards; free again from x = 224 on
        {208, 432, 208, 368, 208, 400},  // upwards
        {300, 390, 100, 390, 224, 390},  // leftwards
        {150, 430, 250, 380, 210, 400},  // diagonal: the point before (211, 399)
    };
    for (const Case& c : cases) {
        field->cells.clear();
        player->startWave();
        moveTo(c.fromX, c.fromY);
        ASSERT_EQ(c.fromX, player->x);
        ASSERT_EQ(c.fromY, player->y);
        ASSERT_TRUE(field->plant(208, 384, Mushroom));
        moveTo(c.mouseX, c.mouseY);
        EXPECT_EQ(c.x, player->x) << c.fromX << "," << c.fromY;
        EXPECT_EQ(c.y, player->y) << c.fromX << "," << c.fromY;
        EXPECT_EQ(c.x, MouseSeam::placedX());
        EXPECT_EQ(c.y, MouseSeam::placedY());
    }
}

TEST_F(PlayerTest, EveryKindOfCellBlocks)
{
    for (int kind : {Mushroom, RedToadstool, GraniteRock, PurpleToadstool}) {
        field->cells.clear();
        player->startWave();
        moveTo(100, 370);
        ASSERT_TRUE(field->plant(208, 384, kind));
        moveTo(300, 370);
        EXPECT_EQ(184, player->x) << kind;
    }
}

TEST_F(PlayerTest, CellUnderTheStartPointLetsThePlayerMoveStraightThrough)
{
    moveTo(100, 370);
    ASSERT_TRUE(field->plant(112, 384, Mushroom));  // overlaps the player where it stands
    ASSERT_TRUE(field->plant(208, 384, Mushroom));  // across the way
    moveTo(300, 370);
    EXPECT_EQ(300, player->x);
    EXPECT_EQ(370, player->y);
}

TEST_F(PlayerTest, FireButtonOrSpaceRequestsFire)
{
    EXPECT_FALSE(player->fireRequested(seam));
    mouse_b = 2;  // right button only
    EXPECT_FALSE(player->fireRequested(seam));
    mouse_b = 1;
    EXPECT_TRUE(player->fireRequested(seam));
    mouse_b = 0;
    key[KEY_SPACE] = 1;
    EXPECT_TRUE(player->fireRequested(seam));
}

TEST_F(PlayerTest, HitByReportsTheTouchOnce)
{
    BITMAP* b = solidBitmap(4, 4);
    PixelMask* touch = PixelMask::fromBitmap(b);
    destroy_bitmap(b);
    moveTo(300, 400);
    EXPECT_FALSE(player->hitBy(*touch, 324, 400));  // just right of the 24-pixel player
    EXPECT_FALSE(player->hitBy(*touch, 300, 416));  // just below
    EXPECT_FALSE(player->dying());
    EXPECT_TRUE(player->hitBy(*touch, 323, 412));
    EXPECT_TRUE(player->dying());
    EXPECT_FALSE(player->hitBy(*touch, 310, 405));
    PixelMask::destroy(touch);
}

// Hit right after startWave (first frame 80 ticks) or after the lives-changed animation (50).
class DeathTimingTest : public PlayerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DeathTimingTest, FirstFrameThenFiveFramesOfAHundredTicks)
{
    bool afterLivesAnim = GetParam();
    player->startWave();
    if (afterLivesAnim) {
        player->startLivesAnim(3);
        while (!player->updateLivesAnim(seam)) {
        }
    }
    moveTo(300, 400);
    ASSERT_TRUE(touchedByEnemy(300, 400));

    mouse_b = 1;  // the fire button is still reported while dying
    EXPECT_TRUE(player->fireRequested(seam));
    mouse_b = 0;
    setMouse(100, 380);  // a dying player does not move

    std::vector<int> shown;
    int ended = -1;
    for (int tick = 1; tick <= 1000; ++tick) {
        if (player->update(*field, seam)) {
            EXPECT_EQ(-1, ended) << "the end is reported once";
            ended = tick;
        }
        shown.push_back(deathFrameShown());
    }
    int first = afterLivesAnim ? 50 : 80;
    EXPECT_EQ(first + 500, ended);
    for (int tick = 1; tick < ended; ++tick) {
        int expected = tick < first ? 0 : 1 + (tick - first) / 100;
        ASSERT_EQ(expected, shown[tick - 1]) << "tick " << tick;
    }
    EXPECT_EQ(-1, shown[ended - 1]);
    EXPECT_FALSE(player->dying());
    EXPECT_EQ(100, player->x);  // alive again: it moves on the ticks after the end
}

INSTANTIATE_TEST_SUITE_P(AfterStartOrLivesAnim, DeathTimingTest, ::testing::Bool());

TEST_F(PlayerTest, DyingPlayerStandsStillAndLeavesTheMouseAlone)
{
    moveTo(300, 400);
    ASSERT_TRUE(touchedByEnemy(300, 400));
    MouseSeam::resetRecord();
    const int mice[][2] = {{100, 380}, {1000, 0}, {-50, 479}, {310, 400}};
    int tick = 0;
    while (player->dying()) {
        const int* m = mice[tick % 4];
        setMouse(m[0], m[1]);
        bool ended = player->update(*field, seam);
        ++tick;
        ASSERT_LT(tick, 1000);
        if (ended) break;
        ASSERT_EQ(300, player->x) << "tick " << tick;
        ASSERT_EQ(400, player->y) << "tick " << tick;
    }
    EXPECT_EQ(300, player->x);
    EXPECT_EQ(400, player->y);
    EXPECT_EQ(0, MouseSeam::placeCount());
}

TEST_F(PlayerTest, WalkFramesAlternateEveryTick)
{
    moveTo(300, 400);
    auto shown = [this] { return pixelAfter([this](BITMAP* b) { player->draw(b); }, 300, 400); };
    int a = shown();
    moveTo(300, 400);
    int b = shown();
    moveTo(300, 400);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, shown());
    EXPECT_TRUE(a == frameColour(0) || a == frameColour(1));
    EXPECT_TRUE(b == frameColour(0) || b == frameColour(1));
}

TEST_F(PlayerTest, SpareLifeIconsSitRightOfTheStatusBarStart)
{
    struct Case {
        int lives;
        std::vector<int> xs;
    } cases[] = {
        {0, {}},
        {1, {}},
        {3, {287, 313}},
        {4, {287, 313, 339}},
    };
    for (const Case& c : cases) {
        clear_to_color(bmp, Black);
        player->drawLives(bmp, c.lives);
        int lit = 0;
        for (int y = 0; y < bmp->h; ++y)
            for (int x = 0; x < bmp->w; ++x)
                if (getpixel(bmp, x, y) != Black) ++lit;
        EXPECT_EQ(24 * 16 * static_cast<int>(c.xs.size()), lit) << c.lives;
        for (int x : c.xs) {
            EXPECT_EQ(frameColour(0), getpixel(bmp, x, 462)) << c.lives << " lives, x " << x;
            EXPECT_EQ(Black, getpixel(bmp, x - 1, 462));
            EXPECT_EQ(frameColour(0), getpixel(bmp, x + 23, 477));
        }
    }
}

TEST_F(PlayerTest, LivesIconRisesThenSlidesToTheMiddle)
{
    struct Case {
        int lives, startX, steps;
    } cases[] = {
        {3, 339, 46 + 19 + 1},
        {1, 287, 46 + 33 + 1},  // arrives from the left
    };
    for (const Case& c : cases) {
        player->startWave();
        MouseSeam::resetRecord();
        player->startLivesAnim(c.lives);
        EXPECT_TRUE(livesIconAt(c.startX, 462));
        int ticks = 0;
        bool risen = false;
        while (!player->updateLivesAnim(seam)) {
            ++ticks;
            ASSERT_LT(ticks, 100000);
            if (ticks == 46 * 50) risen = livesIconAt(c.startX, 416);
        }
        ++ticks;
        EXPECT_TRUE(risen) << c.lives;
        EXPECT_EQ(c.steps * 50, ticks) << c.lives;
        EXPECT_TRUE(livesIconAt(320, 416));
        EXPECT_EQ(320, player->x);
        EXPECT_EQ(416, player->y);
        EXPECT_EQ(1, MouseSeam::placeCount());
        EXPECT_EQ(320, MouseSeam::placedX());
        EXPECT_EQ(416, MouseSeam::placedY());
    }
}

TEST_F(PlayerTest, CastFigureChangesFrameEveryTenTicks)
{
    // The countdown left by construction (50) runs out first, then every 10 ticks.
    auto cast = [this] {
        player->stepInCast();
        return pixelAfter([this](BITMAP* b) { player->drawInCast(b); }, 70, 205);
    };
    std::vector<int> shown;
    for (int i = 1; i <= 70; ++i) shown.push_back(cast());
    EXPECT_EQ(frameColour(0), shown[48]);
    EXPECT_EQ(frameColour(1), shown[49]);
    EXPECT_EQ(frameColour(1), shown[58]);
    EXPECT_EQ(frameColour(0), shown[59]);
    EXPECT_EQ(frameColour(1), shown[69]);
}

TEST(PlayerPictures, MissingOrSmallPictureIsReportedByName)
{
    struct Case {
        const char* broken;
        int w, h;  // 0: file missing
    } cases[] = {
        {"player.pcx", 0, 0},
        {"player.pcx", 47, 16},
        {"playerkaboom.pcx", 0, 0},
        {"playerkaboom.pcx", 192, 31},
    };
    for (const Case& c : cases) {
        TempDir dir;
        FailCatcher catcher;
        writePlayerPictures();
        std::remove(c.broken);
        if (c.w > 0) writeSolidPcx(c.broken, c.w, c.h);
        try {
            Player player;
            ADD_FAILURE() << "no failure reported for " << c.broken;
        } catch (const AssetFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.broken), std::string::npos) << failure.what();
        }
    }
}

} // namespace
