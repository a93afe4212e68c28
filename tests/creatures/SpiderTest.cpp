// Spider: wave set-up, the wait and walk, planting, depth points, contact and the cast animation.
#include <cstdlib>
#include <set>

#include "tests/creatures/CreatureFixture.h"

namespace {

using SpiderTest = CreatureFixture;

TEST_F(SpiderTest, InactiveInWaveOneDoesNothing)
{
    // Wave 1 has no spider: placed on the bullet, a cloud and the player it moves, draws, scores
    // and touches nothing, and the bullet stays in flight.
    spider->startWave(1, random);
    spider->x = 300, spider->y = 420;  // where it would meet the bullet, a cloud and the player
    bulletAt(310, 430);
    cloudAt(300, 410);
    spider->update(*field, random);
    EXPECT_EQ(spider->y, 420);
    EXPECT_EQ(drawnAt(*spider, 310, 430), 0);
    EXPECT_EQ(spider->shotPoints(*bullet), 0);
    EXPECT_TRUE(bullet->inFlight());
    EXPECT_EQ(spider->explosionPoints(*field), 0);
    player->x = 300, player->y = 420;
    EXPECT_FALSE(spider->touchesPlayer(*player));
    EXPECT_FALSE(player->dying());
}

TEST_F(SpiderTest, StepDelayFallsWithTheWaveUntilWaveFive)
{
    // The delay is 21 minus the wave for waves 2 to 4 (wave 3 gives 18), then stays at 16 from
    // wave 5 on.
    const struct { int wave, delay; } cases[] = {{2, 19}, {3, 18}, {4, 17}, {5, 16}, {6, 16}, {12, 16}, {21, 16}};
    for (auto c : cases) {
        spider->startWave(c.wave, random);
        EXPECT_EQ(spider->stepDelay, c.delay) << "wave " << c.wave;
        EXPECT_TRUE(spider->active);
        EXPECT_EQ(spider->currentFrame, 0);
    }
}

// Column first, wait second: x one of -8, 8, ..., 584 and a wait of 1000 to 10999 ticks above the top.
TEST_F(SpiderTest, RespawnDrawsTheColumnThenTheWait)
{
    std::set<int> columns;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        random.seed(seed);
        int column = random.next() % 38;
        int wait = 1000 + random.next() % 10000;
        // Reseeding replays both draws, so respawn must take the column first and the wait second;
        // column 0 gives x -8 and column 37 gives 16 * 37 - 8 = 584.
        random.seed(seed);
        spider->respawn(random);
        ASSERT_EQ(spider->x, 16 * column - 8);
        ASSERT_EQ(spider->countdown, wait);
        ASSERT_EQ(spider->y, Spider::WaitY);
        columns.insert(spider->x);
    }
    // Over 400 seeds both end columns must turn up, showing the draw covers all 38 columns.
    EXPECT_EQ(*columns.begin(), -8);
    EXPECT_EQ(*columns.rbegin(), 584);
}

TEST_F(SpiderTest, WaitsThenStepsTwoPixelsPerStepDelayPlayingFramesForwards)
{
    spider->startWave(5, random);
    spider->y = 100;
    // Countdown 3: two updates only count down, the third steps 2 pixels, wraps frame 7 round to 0
    // and reloads the countdown with the wave-5 delay of 16.
    spider->countdown = 3;
    spider->currentFrame = 7;
    const int y0 = spider->y;
    spider->update(*field, random);
    spider->update(*field, random);
    EXPECT_EQ(spider->y, y0);
    spider->update(*field, random);
    EXPECT_EQ(spider->y, y0 + 2);
    EXPECT_EQ(spider->currentFrame, 0);
    EXPECT_EQ(spider->countdown, 16);
    for (int i = 0; i < 16; ++i) spider->update(*field, random);
    EXPECT_EQ(spider->y, y0 + 4);
    EXPECT_EQ(spider->currentFrame, 1);
    EXPECT_EQ(drawnAt(*spider, spider->x + 16, spider->y + 12), creatureFrameColour(0, 1));
}

// A whole walk: mushrooms only at the spider's column, on the screen and above y 368, at most one
// per step; the walk ends past the bottom edge with a respawn that plants nothing.
TEST_F(SpiderTest, WalkPlantsInItsColumnAboveThePlayerZoneOnly)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        field->cells.clear();
        spider->startWave(2, random);
        // Seeded after startWave so that only the walk's own draws come from the seeded sequence.
        random.seed(seed);
        spider->x = 24 + 16 * (seed % 30);
        spider->y = Spider::WaitY;
        spider->countdown = 1;
        // The planting column is the spider's centre snapped to 16: seed 1 gives x 40, centre 48,
        // cells at x 48.
        const int column = spider->x + 8;
        int steps = 0;
        // The walk starts at WaitY, so the step count being zero lets the loop begin; it ends when
        // the respawn puts the spider back at WaitY.
        while (spider->y != Spider::WaitY || steps == 0) {
            size_t before = field->cells.size();
            spider->update(*field, random);
            ++steps;
            // Runs down the countdown so that each outer update is exactly one step.
            ASSERT_LE(field->cells.size(), before + 1);
            while (spider->countdown > 1) spider->update(*field, random);
        }
        // From y -52 the spider steps to 480 in 266 steps, and one more step past the edge
        // respawns it: (482 + 52) / 2 = 267.
        EXPECT_EQ(steps, (482 + 52) / 2) << "seed " << seed;
        EXPECT_FALSE(field->cells.empty()) << "seed " << seed;
        for (const FieldCell& cell : field->cells) {
            EXPECT_EQ(cell.x, column / 16 * 16);
            EXPECT_GE(cell.y, 0);
            EXPECT_LT(cell.y, 368);
            EXPECT_EQ(cell.kind, Mushroom);
        }
    }
}

// Walking at (x, y) with a step due at the next update, on an empty field.
void walkingAt(Spider& spider, MushroomField& field, int x, int y)
{
    field.cells.clear();
    GameRandom random;
    spider.startWave(2, random);
    spider.x = x, spider.y = y;
    spider.countdown = 1;
}

// Every step draws one number; 0 or 1 of 30 plants: the rate is exactly 2 in 30, not "some".
TEST_F(SpiderTest, EveryStepDrawsOneNumberAndPlantsOnTwoInThirty)
{
    int planted = 0;
    for (unsigned seed = 1; seed <= 600; ++seed) {
        random.seed(seed);
        // The first draw decides planting (0 or 1 of 30 plants); the second is what the generator
        // must give next if a step takes only one draw.
        const int r = random.next() % 30;
        const int next = random.next();
        walkingAt(*spider, *field, 200, 100);
        random.seed(seed);
        spider->update(*field, random);
        ASSERT_EQ(field->cells.size(), r < 2 ? 1u : 0u) << "seed " << seed << " drew " << r;
        ASSERT_EQ(random.next(), next) << "seed " << seed << ": one draw per step";
        planted += r < 2;
    }
    // Over 600 seeds about 40 plants are expected at 2 in 30, so more than 20 shows planting
    // happens.
    EXPECT_GT(planted, 20);
}

// The planting place must be above y 368 after the step, whether the step reaches it from inside
// or starts on it.
TEST_F(SpiderTest, PlantsOnlyAboveY368)
{
    unsigned lucky = 1;
    // Finds the first seed whose first draw is 0 modulo 30, a draw that always plants when the
    // place allows it.
    for (random.seed(lucky); random.next() % 30 != 0; random.seed(++lucky)) {
    }
    // The new y decides: -4 steps to -2, off the top, and 366 steps to 368, in the player zone, so
    // neither plants; -2 to 0 and 365 to 367 do.
    const struct { int yBefore; bool plants; } cases[] = {{-4, false}, {-2, true}, {364, true}, {365, true},
                                                         {366, false}, {368, false}};
    for (auto c : cases) {
        walkingAt(*spider, *field, 200, c.yBefore);
        random.seed(lucky);
        spider->update(*field, random);
        EXPECT_EQ(spider->y, c.yBefore + 2);
        EXPECT_EQ(field->cells.size(), c.plants ? 1u : 0u) << "step from y " << c.yBefore;
    }
}

TEST_F(SpiderTest, StepPastTheBottomRespawnsBeforeThePlantingDraw)
{
    for (unsigned seed = 1; seed <= 60; ++seed) {
        field->cells.clear();
        spider->startWave(3, random);
        // From 480 the step goes past the bottom; respawning comes first, so for no seed is a
        // mushroom planted on the way out.
        spider->y = 480;
        spider->countdown = 1;
        random.seed(seed);
        spider->update(*field, random);
        ASSERT_EQ(spider->y, Spider::WaitY);
        ASSERT_GE(spider->countdown, 1000);
        ASSERT_TRUE(field->cells.empty());
    }
    spider->y = 478;
    spider->countdown = 1;
    spider->update(*field, random);
    EXPECT_EQ(spider->y, 480);  // on the edge: still walking
}

TEST_F(SpiderTest, DepthPointsOfAShotAndAnExplosion)
{
    // Points rise by 150 per 96-pixel band below y 96: y 300 gives 300 / 96 = 3 bands, 450 points;
    // any y above 96 gives 0.
    const struct { int y, points; } cases[] = {{-30, 0}, {0, 0}, {95, 0}, {96, 150}, {191, 150},
                                               {192, 300}, {287, 300}, {288, 450}, {383, 450}, {384, 600}, {479, 600}};
    spider->startWave(2, random);
    for (auto c : cases) {
        spider->x = 200, spider->y = c.y;
        bulletAt(210, c.y + 5);
        EXPECT_EQ(spider->shotPoints(*bullet), c.points) << "y " << c.y;
        EXPECT_FALSE(bullet->inFlight()) << "the bullet is used up, also for 0 points";
        // Clearing keeps only the cloud placed next on the field.
        field->kabooms.clear();
        cloudAt(190, c.y);
        EXPECT_EQ(spider->explosionPoints(*field), c.points) << "y " << c.y;
        EXPECT_EQ(spider->y, c.y) << "the kill tests change nothing";
    }
    // A bullet away from the spider misses and keeps flying.
    bulletAt(100, 300);  // elsewhere
    EXPECT_EQ(spider->shotPoints(*bullet), 0);
    EXPECT_TRUE(bullet->inFlight());
}

TEST_F(SpiderTest, TouchesThePlayerOnlyWhenTheyMeet)
{
    // The player at y 420 is far below the waiting spider, even with matching x, so there is no
    // touch until the spider is moved to y 400.
    spider->startWave(2, random);  // waiting at y -52
    player->x = 300, player->y = 420;
    spider->x = 296;
    EXPECT_FALSE(spider->touchesPlayer(*player));
    spider->y = 400;
    EXPECT_TRUE(spider->touchesPlayer(*player));
    EXPECT_TRUE(player->dying());
}

TEST_F(SpiderTest, CastAnimationStartsOnTheLastFrameAndStepsBackwardsEvery60Ticks)
{
    spider->placeInCast();
    EXPECT_EQ(spider->x, 440);
    EXPECT_EQ(spider->y, 100);
    EXPECT_EQ(drawnAt(*spider, 450, 110), creatureFrameColour(0, 7));
    // From frame 7 the cast animation steps back each 60 ticks and wraps 0 round to 7.
    const int expected[] = {6, 5, 4, 3, 2, 1, 0, 7, 6};
    for (int frame : expected) {
        for (int t = 0; t < 59; ++t) spider->animate();
        EXPECT_NE(spider->currentFrame, frame);
        spider->animate();
        EXPECT_EQ(spider->currentFrame, frame);
    }
    // startWave resets the cast figure to the waiting position and frame 0.
    spider->startWave(2, random);
    EXPECT_EQ(spider->y, Spider::WaitY);
    EXPECT_EQ(spider->currentFrame, 0);
}

} // namespace
