// The wave loop's tick: the scoring table, firing, death, the end of a wave, and slow motion.
#include <cmath>

#include "creatures/Butterfly.h"
#include "creatures/Dragonfly.h"
#include "creatures/Slug.h"
#include "creatures/Spider.h"
#include "creatures/Wasp.h"
#include "gameplay/GameSounds.h"
#include "gameplay/Roster.h"
#include "tests/gameplay/GameFixture.h"

namespace {

using WaveLoopTest = GameFixture;

TEST_F(WaveLoopTest, CentipedeShotsScoreByWhatWasHit)
{
    struct Case {
        const char* name;
        int bulletX;  // the head stands at x 200, its first segment at 184
        int points;
        bool headsOnlyAfter;
    } cases[] = {{"head", 204, 100, true}, {"body segment", 188, 10, false}};
    for (const Case& c : cases) {
        game.progress.score = game.progress.hits = 0;
        game.progress.headsOnlyBonus = true;
        game.swarm->chains.clear();
        addChain(200, 100, 3);
        addChain(400, 40, 0);  // a second chain keeps the wave going
        int hits = effectPlayCount(Sounds.bulletHit.sample);
        bulletAt(c.bulletX, 102);
        ticks(1);
        EXPECT_EQ(game.progress.score, c.points) << c.name;
        EXPECT_EQ(game.progress.hits, 1) << c.name;
        EXPECT_EQ(game.progress.headsOnlyBonus, c.headsOnlyAfter) << c.name;
        EXPECT_EQ(effectPlayCount(Sounds.bulletHit.sample), hits + 1) << c.name;
        EXPECT_FALSE(game.bullet->inFlight()) << c.name;
        EXPECT_EQ(game.kabooms->runningCount(), 1) << c.name;
        ASSERT_FALSE(game.text->effects.empty());
        EXPECT_EQ(game.text->effects.back().x, game.swarm->killX) << c.name;
        EXPECT_EQ(loop->result, Playing) << c.name;
        game.kabooms->clear();
        game.text->clear();
    }
}

TEST_F(WaveLoopTest, LastSegmentShotWinsTheWaveAndTheFrameRunsOn)
{
    addChain(200, 100, 0);
    bulletAt(204, 102);
    ticks(1);
    EXPECT_EQ(game.progress.score, 100);
    EXPECT_EQ(loop->result, WaveWon);
    EXPECT_TRUE(game.swarm->isEmpty());
    ticks(5);
    EXPECT_EQ(loop->result, WaveWon);
}

TEST_F(WaveLoopTest, FieldShotsScoreByWhatWasDestroyed)
{
    struct Case {
        const char* name;
        int kind;
        int bullet;  // bullets that reach the cell
        int score, hits;
        SoundSample** sound;
    } cases[] = {
        {"mushroom after four bullet", Mushroom, 4, 1, 4, &Sounds.mushroomExplode.sample},
        {"red toadstool", RedToadstool, 1, 5, 4, &Sounds.poisonExplode.sample},
        {"purple toadstool", PurpleToadstool, 1, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        game.progress.score = game.progress.hits = 0;
        game.field->startWave(1, game.random, game.field->wantedSeed());
        game.field->cells.clear();
        ASSERT_TRUE(game.field->plant(320, 160, c.kind));
        game.swarm->chains.clear();
        addChain(40, 40, 0);  // a chain left, so the wave goes on
        int sounds = c.sound ? effectPlayCount(*c.sound) : 0;
        for (int i = 0; i < c.bullet; ++i) {
            EXPECT_EQ(game.progress.score, 0) << c.name << ": bullet " << i;
            EXPECT_EQ(game.progress.hits, 0) << c.name << ": bullet " << i;
            bulletAt(325, 170);
            ticks(1);
            EXPECT_FALSE(game.bullet->inFlight()) << c.name;
        }
        EXPECT_TRUE(game.field->cells.empty()) << c.name;
        EXPECT_EQ(game.progress.score, c.score) << c.name;
        EXPECT_EQ(game.progress.hits, c.hits) << c.name;
        if (c.sound) {
            EXPECT_EQ(effectPlayCount(*c.sound), sounds + 1) << c.name;
        }
    }
}

TEST_F(WaveLoopTest, ExplosionKillsInOneTickScoreDoubleEach)
{
    addChain(40, 40, 0);
    ASSERT_TRUE(game.field->plant(320, 160, RedToadstool));
    bulletAt(325, 170);
    ticks(1);
    ASSERT_EQ(game.progress.score, 5);
    ticks(20);  // the cloud has grown
    addChain(320, 160, 0);
    addChain(324, 164, 0);
    int hits = game.progress.hits;
    ticks(1);
    EXPECT_EQ(game.progress.score, 5 + 200 + 200);
    EXPECT_EQ(game.progress.hits, hits);  // explosion kills of centipedes add no hits
    EXPECT_FALSE(game.progress.headsOnlyBonus);
    EXPECT_EQ(game.swarm->chains.size(), 1u);
    EXPECT_EQ(game.kabooms->runningCount(), 2);
    EXPECT_EQ(loop->result, Playing);
}

TEST_F(WaveLoopTest, HeldFireShootsAgainOnTheTickTheBulletIsGone)
{
    addChain(40, 40, 0);
    holdFire(true);
    int zaps = effectPlayCount(Sounds.fire.sample);
    ticks(1);
    ASSERT_TRUE(game.bullet->inFlight());
    EXPECT_EQ(game.progress.shots, 1);
    EXPECT_EQ(effectPlayCount(Sounds.fire.sample), zaps + 1);
    int y0 = game.bullet->y;
    ticks(2 * (y0 + 1) - 1);
    EXPECT_EQ(game.progress.shots, 1);
    ticks(1);
    EXPECT_EQ(game.progress.shots, 2);
    EXPECT_EQ(game.bullet->y, y0);
}

TEST_F(WaveLoopTest, TouchingChainKillsThePlayerAndEndsTheWaveAfterTheExplosion)
{
    addChain(40, 40, 0);
    ticks(1);  // the player walks to the pointer
    int booms = effectPlayCount(Sounds.playerExplode.sample);
    addChain(game.player->x, game.player->y, 0);
    ticks(1);
    EXPECT_TRUE(game.player->dying());
    EXPECT_EQ(effectPlayCount(Sounds.playerExplode.sample), booms + 1);
    int ticksToEnd = 0;
    while (loop->result == Playing && ticksToEnd < 2000) {
        ticks(1);
        ++ticksToEnd;
    }
    EXPECT_EQ(loop->result, PlayerKilled);
    EXPECT_EQ(ticksToEnd, 50 + 5 * 100);
    EXPECT_EQ(effectPlayCount(Sounds.playerExplode.sample), booms + 1);
    // After the death nothing scores and nothing fires.
    holdFire(true);
    int score = game.progress.score, shots = game.progress.shots;
    bulletAt(44, 42);
    ticks(3);
    EXPECT_EQ(game.progress.score, score);
    EXPECT_EQ(game.progress.shots, shots);
}

// The creature countdown is reloaded with the level before each change, so the levels arrive at
// ticks 100, 199, 348, 547 and 796 after the hit; after the 10 s the way back ends at tick 11003.
TEST_F(WaveLoopTest, SlowMotionRampsDownAndBack)
{
    loop->creatureCountdown = 1;
    addChain(40, 40, 0);
    loop->startSlowMotion();
    struct Step {
        int tick, levelBefore, levelAt;
    } steps[] = {{100, 1, 2}, {199, 2, 3}, {348, 3, 4}, {547, 4, 5}, {796, 5, 6},
                 {10299, 6, 5}, {10550, 5, 4}, {10751, 4, 3}, {10902, 3, 2}, {11003, 2, 1}};
    int now = 0;
    for (const Step& s : steps) {
        ticks(s.tick - 1 - now);
        EXPECT_EQ(loop->slowLevel, s.levelBefore) << "before tick " << s.tick;
        ticks(1);
        now = s.tick;
        EXPECT_EQ(loop->slowLevel, s.levelAt) << "at tick " << s.tick;
        EXPECT_NEAR(loop->musicSpeed, 1.0f - 0.1f * (s.levelAt - 1), 1e-5) << "at tick " << s.tick;
    }
    ticks(5000);
    EXPECT_EQ(loop->slowLevel, 1);
}

// At slow-motion level n every creature, the flyers included, takes one creature tick in n: its
// countdown runs down n times slower than the wave's ticks.
TEST_F(WaveLoopTest, SlowMotionSlowsEveryCreatureAlike)
{
    addChain(40, 40, 0);
    game.roster->spider().startWave(9, game.random);
    game.roster->slug().startWave(9, game.random);
    game.roster->dragonfly().startWave(3, 9, game.random);
    game.roster->butterfly().startWave(9, game.random);
    game.roster->wasp().startWave(9, game.random);
    game.roster->slug().entryWait = game.roster->dragonfly().entryWait = game.roster->butterfly().entryWait = game.roster->wasp().entryWait = 0;
    game.roster->wasp().y = 200;  // its flight height chosen
    struct Creature {
        const char* name;
        int* countdown;
    } creatures[] = {{"chain", &game.swarm->chains.front().countdown}, {"spider", &game.roster->spider().countdown},
                     {"slug", &game.roster->slug().countdown},       {"dragonfly", &game.roster->dragonfly().countdown},
                     {"butterfly", &game.roster->butterfly().countdown}, {"wasp", &game.roster->wasp().countdown}};
    for (int level : {1, 2, 3, 6}) {
        for (Creature& c : creatures) *c.countdown = 100000;
        loop->slowLevel = level;
        loop->slowTimer = level > 1 ? 50000 : 0;
        loop->rampCountdown = 1 << 30;  // the level holds
        loop->creatureCountdown = level;
        ticks(60);
        for (Creature& c : creatures) EXPECT_EQ(*c.countdown, 100000 - 60 / level) << c.name << " at level " << level;
    }
}

// With fire held the last chain dies by the bullet: the rest of the frame shoots nothing more.
TEST_F(WaveLoopTest, WonWaveFiresNoMoreOnTheRemainingTicksOfTheFrame)
{
    addChain(200, 100, 0);
    holdFire(true);
    bulletAt(204, 102);
    int zaps = effectPlayCount(Sounds.fire.sample);
    ticks(1);
    ASSERT_EQ(loop->result, WaveWon);
    for (int i = 0; i < 5; ++i) {
        ticks(1);
        EXPECT_EQ(game.progress.shots, 0) << "tick " << i + 2;
        EXPECT_EQ(effectPlayCount(Sounds.fire.sample), zaps) << "tick " << i + 2;
        EXPECT_FALSE(game.bullet->inFlight()) << "tick " << i + 2;
    }
    EXPECT_EQ(game.progress.hits, 1);
    EXPECT_EQ(loop->result, WaveWon);
}

TEST_F(WaveLoopTest, ExplosionKillOfTheLastChainWinsTheWave)
{
    PedeChain& last = addChain(40, 40, 0);
    ASSERT_TRUE(game.field->plant(320, 160, RedToadstool));
    bulletAt(325, 170);
    ticks(1);
    ASSERT_EQ(game.progress.score, 5);
    ticks(20);  // the cloud has grown
    ASSERT_EQ(loop->result, Playing);
    last.x = 324;  // the last chain walks into the cloud
    last.y = 164;
    holdFire(true);
    int zaps = effectPlayCount(Sounds.fire.sample);
    int hits = game.progress.hits;
    ticks(1);
    EXPECT_EQ(loop->result, WaveWon);
    EXPECT_TRUE(game.swarm->isEmpty());
    EXPECT_EQ(game.progress.score, 5 + 200);
    EXPECT_EQ(game.progress.hits, hits);
    EXPECT_FALSE(game.progress.headsOnlyBonus);
    ticks(3);
    EXPECT_EQ(loop->result, WaveWon);
    EXPECT_EQ(game.progress.shots, 0);
    EXPECT_EQ(effectPlayCount(Sounds.fire.sample), zaps);
    EXPECT_FALSE(game.bullet->inFlight());
}

// The loop steps the chains itself; the first step of a head below y 353 clears the bonus for good.
TEST_F(WaveLoopTest, ChainStepIntoTheDarkGreenZoneClearsTheGreenZoneBonus)
{
    loop->creatureCountdown = 1;
    PedeChain& chain = addChain(200, 352, 0);
    chain.climbSteps = 16;  // coming down a row
    chain.headImage = HeadDown;
    ticks(1);
    EXPECT_EQ(chain.y, 353);
    EXPECT_TRUE(game.progress.greenZoneBonus);
    int period = game.swarm->stepPeriod;
    ticks(period - 1);
    EXPECT_EQ(chain.y, 353);
    EXPECT_TRUE(game.progress.greenZoneBonus);
    ticks(1);
    EXPECT_EQ(chain.y, 354);
    EXPECT_FALSE(game.progress.greenZoneBonus);
    chain.y = 100;  // out of the zone again: the bonus stays lost
    chain.climbSteps = 0;
    ticks(3 * period);
    EXPECT_EQ(chain.y, 100);
    EXPECT_EQ(chain.x, 203);
    EXPECT_FALSE(game.progress.greenZoneBonus);
}

} // namespace
