// Tests of the keys' and the stick's speeds: a tap aims by a few pixels, a held key crosses the
// zone in about a second, a new direction starts slowly again, the stick has a dead zone and
// follows its deflection.
#include "player/KeyAim.h"

#include <gtest/gtest.h>

namespace {

const int ZoneWidth = 640 - 24;  // the places the shooter's left edge can take

// Pixels moved along x while a key (or the stick) is held for `ticks` ticks.
int travel(KeyAim& aim, int key, int stick, int ticks)
{
    int total = 0;
    for (int i = 0; i < ticks; ++i) {
        int dx = 0, dy = 0;
        aim.step(key, 0, stick, 0, dx, dy);
        EXPECT_EQ(dy, 0);
        total += dx;
    }
    return total;
}

TEST(KeyAimTest, AKeyHeldMovesAFewPixelsOnATapAndCrossesTheZoneInAboutASecond)
{
    struct Case {
        int key;
        int ticks;
        int least;
        int most;
    } cases[] = {
        {+1, 50, 1, 2},       // a quick tap
        {+1, 150, 3, 8},      // a tap as a person holds a key
        {-1, 150, -8, -3},
        {+1, 420, 120, 160},  // the end of the ramp
        {+1, 800, 0, ZoneWidth - 1},
        {+1, 1100, ZoneWidth, 1000},
        {-1, 1100, -1000, -ZoneWidth},
    };
    for (const Case& c : cases) {
        KeyAim aim;
        int moved = travel(aim, c.key, 0, c.ticks);
        EXPECT_GE(moved, c.least) << c.ticks << " ticks, key " << c.key;
        EXPECT_LE(moved, c.most) << c.ticks << " ticks, key " << c.key;
    }
}

TEST(KeyAimTest, ANewPressOrDirectionStartsSlowlyAgain)
{
    KeyAim again;
    travel(again, +1, 0, 600);
    travel(again, 0, 0, 5);  // let go
    EXPECT_LE(travel(again, +1, 0, 100), 3);
    KeyAim turned;
    travel(turned, +1, 0, 600);
    EXPECT_GE(travel(turned, -1, 0, 100), -3);
}

TEST(KeyAimTest, TheStickHasADeadZoneAndItsSpeedFollowsTheDeflection)
{
    struct Case {
        int stick;
        int least;  // pixels in 500 ticks
        int most;
    } cases[] = {
        {0, 0, 0},
        {KeyAim::StickDeadZone, 0, 0},
        {-KeyAim::StickDeadZone, 0, 0},
        {32767, 449, 450},
        {-32768, -450, -449},
        {(32767 + KeyAim::StickDeadZone) / 2, 220, 230},  // halfway out of the dead zone: half speed
    };
    for (const Case& c : cases) {
        KeyAim aim;
        int moved = travel(aim, 0, c.stick, 500);
        EXPECT_GE(moved, c.least) << "stick " << c.stick;
        EXPECT_LE(moved, c.most) << "stick " << c.stick;
    }
    // A key wins over the stick.
    KeyAim both;
    EXPECT_LT(travel(both, -1, 32767, 500), 0);
}

} // namespace
