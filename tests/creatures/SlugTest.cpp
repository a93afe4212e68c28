// Slug: entry, the invisible wait, the crawl across, the one hit of a wave and the cast animation.
#include <cstdlib>

#include "tests/creatures/CreatureFixture.h"

namespace {

using SlugTest = CreatureFixture;

// Past the wait, crawling at (x, y).
void crawlingAt(Slug& slug, int x, int y)
{
    GameRandom random;
    // Wave 5 is the first wave with a slug, so it comes out active; the wait and row drawn from
    // this local generator are then overridden by the next two lines, leaving the slug crawling
    // with a step counted down from its entry countdown.
    slug.startWave(5, random);
    slug.entryWait = 0;
    slug.x = x, slug.y = y;
}

// Waves 1 to 4 have no slug: even with its wait cleared and placed on a bullet and a cloud, it
// neither moves, draws, takes the bullet nor reacts to the cloud.
TEST_F(SlugTest, AbsentInWavesOneToFour)
{
    for (int wave = 1; wave <= 4; ++wave) {
        slug->startWave(wave, random);
        slug->entryWait = 0;
        slug->x = 100, slug->y = 100;
        bulletAt(110, 110);
        cloudAt(100, 100);
        slug->update(random);
        EXPECT_EQ(slug->x, 100);
        EXPECT_EQ(drawnAt(*slug, 110, 110), 0);
        EXPECT_FALSE(slug->shotHit(*bullet)) << "wave " << wave;
        EXPECT_TRUE(bullet->inFlight());
        EXPECT_FALSE(slug->explosionHit(*field)) << "wave " << wave;
        // Clouds are added each iteration, so they are cleared to keep each wave's check to its
        // own cloud.
        field->kabooms.clear();
    }
}

// The wait first, then the row: x -32, y one of 32, 48, ..., 176.
TEST_F(SlugTest, EntryDrawsTheWaitThenTheRow)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        random.seed(seed);
        int wait = 1000 + random.next() % 1000;
        int row = random.next() % 10;
        // Reseeding replays the same two draws, so startWave must take the wait first and the row
        // second; e.g. a row draw of 3 gives y 32 + 48 = 80.
        random.seed(seed);
        // Waves 5 to 24, all of which must set the slug up the same way.
        slug->startWave(5 + seed % 20, random);
        ASSERT_TRUE(slug->active);
        ASSERT_EQ(slug->entryWait, wait);
        ASSERT_EQ(slug->y, 32 + 16 * row);
        ASSERT_EQ(slug->x, -32);
        ASSERT_EQ(slug->countdown, 10);
        ASSERT_EQ(slug->currentFrame, 0);
    }
}

// Right after startWave the wait is still running, so the slug is not drawn, the bullet flies
// through and the cloud does not hit it.
TEST_F(SlugTest, InvisibleAndUnhittableDuringItsWait)
{
    slug->startWave(6, random);
    slug->x = 100;  // as if it stood in the field
    bulletAt(110, slug->y + 10);
    cloudAt(100, slug->y);
    EXPECT_EQ(drawnAt(*slug, 110, slug->y + 10), 0);
    EXPECT_FALSE(slug->shotHit(*bullet));
    EXPECT_TRUE(bullet->inFlight()) << "the bullet passes";
    EXPECT_FALSE(slug->explosionHit(*field));
    EXPECT_TRUE(slug->active);
}

TEST_F(SlugTest, FirstStepTenTicksAfterTheWaitThenEveryFifty)
{
    slug->startWave(5, random);
    const int wait = slug->entryWait;
    // The countdown of 10 set at entry only starts once the wait has run out, so wait + 9 ticks
    // leave it at -32.
    for (int t = 0; t < wait + 9; ++t) slug->update(random);
    EXPECT_EQ(slug->x, -32);
    EXPECT_EQ(drawnAt(*slug, 0, slug->y + 5), 0) << "still wholly off the left edge";
    slug->update(random);
    EXPECT_EQ(slug->x, -30);
    EXPECT_EQ(slug->currentFrame, 1);
    EXPECT_EQ(drawnAt(*slug, 0, slug->y + 5), creatureFrameColour(0, 1)) << "one pixel column shows";
    for (int t = 0; t < 49; ++t) slug->update(random);
    EXPECT_EQ(slug->x, -30);
    slug->update(random);
    EXPECT_EQ(slug->x, -28);
    // Each step advances the frame: frame 2 at x -28, plus seven more steps makes 9, which wraps
    // to 0.
    for (int t = 0; t < 7 * 50; ++t) slug->update(random);
    EXPECT_EQ(slug->currentFrame, 0) << "nine frames, then round again";
}

TEST_F(SlugTest, CrossingEndsOnlyPastTheRightEdge)
{
    // From 638 a step reaches 640, still crossing; only the step to 642 ends the crossing and
    // re-enters with a fresh wait of at least 1000.
    crawlingAt(*slug, 638, 64);
    slug->countdown = 1;
    slug->update(random);
    EXPECT_EQ(slug->x, 640);
    EXPECT_EQ(slug->entryWait, 0);
    slug->countdown = 1;
    slug->update(random);
    EXPECT_EQ(slug->x, -32) << "entered again";
    EXPECT_GE(slug->entryWait, 1000);
    EXPECT_TRUE(slug->active);
}

TEST_F(SlugTest, OneHitAWave)
{
    const struct { bool byShot; } cases[] = {{true}, {false}};
    for (auto c : cases) {
        crawlingAt(*slug, 200, 80);
        field->kabooms.clear();
        bulletAt(210, 90);
        // For the explosion case the bullet is taken out of flight first, so only the cloud can
        // score the hit.
        if (!c.byShot) bullet->clear(), cloudAt(200, 80);
        bool hit = c.byShot ? slug->shotHit(*bullet) : slug->explosionHit(*field);
        EXPECT_TRUE(hit);
        EXPECT_FALSE(bullet->inFlight());
        EXPECT_FALSE(slug->active);
        bulletAt(210, 90);
        cloudAt(200, 80);
        EXPECT_FALSE(slug->shotHit(*bullet));
        EXPECT_FALSE(slug->explosionHit(*field));
        EXPECT_EQ(drawnAt(*slug, 210, 90), 0);
        // A hit slug stays where it was hit and no longer crawls until the next wave.
        slug->update(random);
        EXPECT_EQ(slug->x, 200);
    }
    slug->startWave(5, random);
    EXPECT_TRUE(slug->active) << "back at the next wave start";
}

TEST_F(SlugTest, CastAnimationStepsForwardsEvery60Ticks)
{
    slug->startWave(5, random);
    slug->placeInCast();
    EXPECT_EQ(drawnAt(*slug, 150, 215), creatureFrameColour(0, 0));
    for (int frame = 1; frame <= 9; ++frame) {
        // The frame advances on every 60th animate call and wraps after 9 frames, so frame 9 shows
        // as 0.
        for (int t = 0; t < 59; ++t) slug->animate();
        EXPECT_EQ(slug->currentFrame, frame - 1);
        slug->animate();
        EXPECT_EQ(slug->currentFrame, frame % 9);
    }
}

} // namespace
