// Toadstool explosions: frame timing and removal of bursts and clouds, travel of the purple blasts,
// and which explosions kill what they touch.
#include <gtest/gtest.h>

#include "tests/field/FieldFixture.h"

TEST_F(FieldTest, BurstsAndCloudsShowTheirFramesForTheirTimesThenGo)
{
    // A mushroom burst shows frame 0 for 10 ticks, then 45 per frame: frame 8 starts at 10 + 7 *
    // 45 = 325 and the burst goes at 370; a poison cloud uses 60 per frame: frame 14 at 10 + 13 *
    // 60 = 790, gone at 850.
    struct Case {
        int kind;
        int ticks;
        int frame;  // -1: removed
    } cases[] = {
        {MushroomKaboom, 9, 0},   {MushroomKaboom, 10, 1},  {MushroomKaboom, 54, 1}, {MushroomKaboom, 55, 2},
        {MushroomKaboom, 324, 7}, {MushroomKaboom, 325, 8}, {MushroomKaboom, 369, 8}, {MushroomKaboom, 370, -1},
        {PoisonKaboom, 9, 0},     {PoisonKaboom, 10, 1},    {PoisonKaboom, 69, 1},    {PoisonKaboom, 70, 2},
        {PoisonKaboom, 789, 13},  {PoisonKaboom, 790, 14},  {PoisonKaboom, 849, 14},  {PoisonKaboom, 850, -1},
    };
    for (const Case& c : cases) {
        // assign replaces whatever the last case left, so each case times one kaboom from its
        // start.
        field.kabooms.assign(1, FieldKaboom::start(c.kind, 100, 100));
        tick(c.ticks);
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " after " << c.ticks << " ticks");
        if (c.frame < 0) {
            EXPECT_TRUE(field.kabooms.empty());
        } else {
            ASSERT_EQ(1u, field.kabooms.size());
            EXPECT_EQ(c.frame, field.kabooms[0].frame);
        }
    }
}

TEST_F(FieldTest, EndedKaboomLeavesTheOthersRunningInOrder)
{
    field.kabooms.push_back(FieldKaboom::start(MushroomKaboom, 0, 0));
    // The first burst, started 200 + 170 = 370 ticks before the check, is removed at exactly its
    // end.
    tick(200);
    field.kabooms.push_back(FieldKaboom::start(PoisonKaboom, 50, 50));
    field.kabooms.push_back(FieldKaboom::start(MushroomKaboom, 90, 90));
    tick(170);
    ASSERT_EQ(2u, field.kabooms.size());
    EXPECT_EQ(PoisonKaboom, field.kabooms[0].kind);
    EXPECT_EQ(MushroomKaboom, field.kabooms[1].kind);
    // The last burst is 170 ticks old: 10 for frame 0 plus 3 * 45 takes it to frame 4 with 25
    // ticks into it.
    EXPECT_EQ(4, field.kabooms[1].frame);  // 170 = 10 + 3 * 45 + 25
}

TEST_F(FieldTest, PurpleBlastsTravelAlongTheirRowOnePixelPerFiveTicks)
{
    ASSERT_TRUE(field.plant(320, 160, PurpleToadstool));
    ASSERT_EQ(ShotResult::PurpleToadstool, shoot(320, 160));
    // Shooting a purple toadstool starts two blasts, index 0 going left and index 1 going right.
    const DeadlyKaboom& left = field.deadlyKabooms[0];
    const DeadlyKaboom& right = field.deadlyKabooms[1];
    EXPECT_EQ(20, left.ticks);
    // Positions move one pixel per 5 ticks and frames change every 20 ticks, the left blast
    // cycling 0 to 3 and the right 4 to 7: at 1000 ticks, 200 steps give 120 and 520, and 50 frame
    // changes give 2 and 6.
    struct Step {
        int ticks;  // since the start
        int leftX, rightX, leftFrame, rightFrame;
    } steps[] = {
        {4, 320, 320, 0, 4},  {5, 319, 321, 0, 4},   {19, 317, 323, 0, 4},  {20, 316, 324, 1, 5},
        {79, 305, 335, 3, 7}, {80, 304, 336, 4, 0},  {160, 288, 352, 0, 4}, {1000, 120, 520, 2, 6},
    };
    int done = 0;
    for (const Step& s : steps) {
        tick(s.ticks - done);
        done = s.ticks;
        SCOPED_TRACE(testing::Message() << "after " << s.ticks << " ticks");
        EXPECT_EQ(s.leftX, left.x);
        EXPECT_EQ(s.rightX, right.x);
        EXPECT_EQ(s.leftFrame, left.frame);
        EXPECT_EQ(s.rightFrame, right.frame);
        EXPECT_EQ(160, left.y);
        EXPECT_EQ(160, right.y);
        EXPECT_TRUE(left.running());
        EXPECT_TRUE(right.running());
    }
    // The right blast stops as its left edge passes 624: 305 steps from 320.
    tick(1524 - done);
    EXPECT_TRUE(right.running());
    tick(1);
    EXPECT_FALSE(right.running());
    EXPECT_EQ(625, right.x);
    // A stopped blast no longer moves.
    tick(5);
    EXPECT_EQ(625, right.x);
}

TEST_F(FieldTest, BlastsFromTheLastColumnEndAtTheScreenEdges)
{
    ASSERT_TRUE(field.plant(624, 240, PurpleToadstool));
    ASSERT_EQ(ShotResult::PurpleToadstool, shoot(624, 240));
    // From 624 the right blast's first step already takes it to 625, so it ends at tick 5.
    tick(4);
    EXPECT_TRUE(field.deadlyKabooms[1].running());
    tick(1);
    EXPECT_FALSE(field.deadlyKabooms[1].running());
    // The left blast runs until it has left the screen completely: x = -17 after 641 steps.
    tick(3204 - 5);
    EXPECT_TRUE(field.deadlyKabooms[0].running());
    EXPECT_EQ(-16, field.deadlyKabooms[0].x);
    tick(1);
    EXPECT_FALSE(field.deadlyKabooms[0].running());
    EXPECT_EQ(-17, field.deadlyKabooms[0].x);
}

TEST_F(FieldTest, SecondPurpleToadstoolRestartsBothBlastsAtItsPlace)
{
    ASSERT_TRUE(field.plant(320, 160, PurpleToadstool));
    ASSERT_TRUE(field.plant(96, 240, PurpleToadstool));
    // The second shot comes 33 ticks later, but the checks show both blasts starting over at the
    // new toadstool with fresh timing and frames 0 and 4.
    ASSERT_EQ(ShotResult::PurpleToadstool, shoot(320, 160));
    tick(33);
    ASSERT_EQ(ShotResult::PurpleToadstool, shoot(96, 240));
    for (int i = 0; i < 2; ++i) {
        const DeadlyKaboom& d = field.deadlyKabooms[i];
        EXPECT_TRUE(d.running());
        EXPECT_EQ(20, d.ticks);
        EXPECT_EQ(96, d.x);
        EXPECT_EQ(240, d.y);
        EXPECT_EQ(4 * i, d.frame);
    }
    tick(5);
    EXPECT_EQ(95, field.deadlyKabooms[0].x);
    EXPECT_EQ(97, field.deadlyKabooms[1].x);
}

TEST_F(FieldTest, OnlyPoisonCloudsAndRunningBlastsKill)
{
    // A 16 x 16 body: placed at (x, y) it spans x to x + 15 and y to y + 15.
    SolidMask body(16, 16);
    ASSERT_TRUE(field.plant(64, 64, Mushroom));
    // Four shots remove the mushroom and leave one burst, which must not kill.
    for (int i = 0; i < 4; ++i) shoot(64, 64);
    ASSERT_EQ(1u, field.kabooms.size());  // a mushroom burst over 62 ... 81
    EXPECT_FALSE(field.touchesExplosion(*body, 64, 64));

    ASSERT_TRUE(field.plant(320, 320, RedToadstool));
    ASSERT_EQ(ShotResult::RedToadstool, shoot(320, 320));  // a cloud over 308 ... 347
    EXPECT_TRUE(field.touchesExplosion(*body, 320, 320));
    // The body at 293 spans 293 to 308, covering the cloud's corner pixel at (308, 308).
    EXPECT_TRUE(field.touchesExplosion(*body, 293, 293));   // one pixel on the cloud's corner
    EXPECT_FALSE(field.touchesExplosion(*body, 292, 300));  // beside it
    EXPECT_FALSE(field.touchesExplosion(*body, 300, 348));  // below it
    tick(10);  // the second frame of the fixture cloud is transparent
    EXPECT_FALSE(field.touchesExplosion(*body, 320, 320));
    tick(60);
    EXPECT_TRUE(field.touchesExplosion(*body, 320, 320));
    // The cloud reaches 850 ticks and is removed, so nothing kills there any more.
    tick(850 - 70);
    EXPECT_FALSE(field.touchesExplosion(*body, 320, 320));

    ASSERT_TRUE(field.plant(624, 16, PurpleToadstool));
    ASSERT_EQ(ShotResult::PurpleToadstool, shoot(624, 16));  // blasts of 16 x 8 at (624, 16)
    // The body's corner pixel (624, 24) meets the blast's corner at (624, 16); one row lower, at y
    // 24, the body starts below the 8-pixel-high blast.
    EXPECT_TRUE(field.touchesExplosion(*body, 609, 9));
    EXPECT_FALSE(field.touchesExplosion(*body, 624, 24));
    tick(5);  // the right blast has ended at x 625, the left one is at 623
    // The body from 639 overlaps only the ended right blast, which no longer kills; from 638 it
    // reaches column 638, the last of the left blast at 623.
    EXPECT_FALSE(field.touchesExplosion(*body, 639, 16));
    EXPECT_TRUE(field.touchesExplosion(*body, 638, 16));
}
