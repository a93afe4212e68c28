// Tests of steering with held keys: the shooter moves along the held arrows (and W A S D) from where
// it stands, stops at the zone's edges without an aim left beyond them, and a moving mouse takes over
// at once while a still one changes nothing.
#include "player/ShooterAim.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "field/MushroomField.h"
#include "platform/MouseSeam.h"
#include "player/Player.h"
#include "recording/LiveSeam.h"
#include "tests/player/PlayerFixtures.h"
#include "tests/support/TestSupport.h"

namespace {

const int Keys[] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_A, KEY_D, KEY_W, KEY_S};

class ShooterAimTest : public ::testing::Test {
protected:
    ShooterAimTest()
    {
        writeOpaqueFieldPictures();
        writePlayerPictures();
        field = new MushroomField;
        player = new Player;
        releaseKeys();
        player->aim.reset();
        MouseSeam::resetRecord();
        setMouse(300, 400);
        ticks(1);
    }
    ~ShooterAimTest() override
    {
        releaseKeys();
        player->aim.reset();
        delete player;
        delete field;
        setMouse(0, 0);
    }

    static void releaseKeys()
    {
        for (int k : Keys) key[k] = 0;
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) player->update(*field, seam);
    }
    // Holds a key for n ticks, then lets it go.
    void hold(int scancode, int n)
    {
        key[scancode] = 1;
        ticks(n);
        key[scancode] = 0;
    }

    TempDir dir;
    MushroomField* field;
    Player* player;
    LiveSeam seam;
};

TEST_F(ShooterAimTest, HeldKeysMoveTheShooterFromWhereItStandsAlongEachDirection)
{
    struct Case {
        int scancode;
        int dx, dy;  // the sign of the motion expected
    } cases[] = {
        {KEY_LEFT, -1, 0}, {KEY_A, -1, 0}, {KEY_RIGHT, 1, 0}, {KEY_D, 1, 0},
        {KEY_UP, 0, -1},   {KEY_W, 0, -1}, {KEY_DOWN, 0, 1},  {KEY_S, 0, 1},
    };
    for (const Case& c : cases) {
        int x = player->x, y = player->y;
        hold(c.scancode, 150);  // a tap: a few pixels
        SCOPED_TRACE(c.scancode);
        EXPECT_EQ(player->x - x >= 3, c.dx > 0);
        EXPECT_EQ(x - player->x >= 3, c.dx < 0);
        EXPECT_EQ(player->y - y >= 3, c.dy > 0);
        EXPECT_EQ(y - player->y >= 3, c.dy < 0);
        EXPECT_LE(std::abs(player->x - x) + std::abs(player->y - y), 8);
        ticks(50);  // let go: the shooter stays
        EXPECT_TRUE(player->aim.keysLead());
    }
    int x = player->x;
    ticks(200);
    EXPECT_EQ(x, player->x);
}

TEST_F(ShooterAimTest, AnEdgeStopsTheShooterAndTheOtherWayMovesItAtOnce)
{
    hold(KEY_LEFT, 2000);
    EXPECT_EQ(0, player->x);
    hold(KEY_RIGHT, 150);
    EXPECT_GE(player->x, 3);
    hold(KEY_DOWN, 500);
    EXPECT_EQ(432, player->y);
    hold(KEY_UP, 150);
    EXPECT_LE(player->y, 429);
}

TEST_F(ShooterAimTest, AMovingMouseTakesOverAndAStillOneChangesNothing)
{
    hold(KEY_RIGHT, 600);
    int x = player->x;
    EXPECT_GT(x, 400);
    ticks(100);  // the mouse still stands at 300: nothing moves
    EXPECT_EQ(x, player->x);
    setMouse(200, 410);
    ticks(1);
    EXPECT_EQ(200, player->x);
    EXPECT_EQ(410, player->y);
    EXPECT_FALSE(player->aim.keysLead());
    hold(KEY_LEFT, 150);
    EXPECT_LT(player->x, 200);
    EXPECT_GT(player->x, 190);
}

} // namespace
