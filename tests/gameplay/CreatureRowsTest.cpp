// The wave loop with the spider, slug and dragonfly: their rows of the scoring table, their touch
// of the player, and the slug's slow motion as heard in the music and seen in the creatures.
#include "creatures/Dragonfly.h"
#include "creatures/Slug.h"
#include "creatures/Spider.h"
#include "field/FieldKaboom.h"
#include "gameplay/GameSounds.h"
#include "gameplay/Roster.h"
#include "sound/SongModule.h"
#include "tests/gameplay/GameFixture.h"

namespace {

class CreatureRowsTest : public GameFixture {
protected:
    CreatureRowsTest()
    {
        addChain(40, 40, 0);  // a chain left, so the wave goes on
    }

    // What hits the creature whose sprite has its top-left at (x, y): the bullet, a poison cloud
    // centred on it, or both.
    enum Hit { Shot = 1, Cloud = 2, Both = 3 };
    void hitAt(int x, int y, int hit, int w = 32, int h = 32)
    {
        game.bullet->clear();
        game.field->kabooms.clear();
        if (hit & Shot) bulletAt(x + w / 2 - 2, y + h / 2 - 4);
        if (hit & Cloud) game.field->kabooms.push_back(FieldKaboom::start(PoisonKaboom, x + w / 2 - 20, y + h / 2 - 20));
    }

    // Score, hits, hit sound, explosion and score text of one tick's kill worth points at (x, y).
    void expectKill(int points, int x, int y, int kaboomX, int kaboomY, const char* what)
    {
        EXPECT_EQ(game.progress.score, points) << what;
        EXPECT_EQ(game.progress.hits, 1) << what;
        EXPECT_EQ(effectPlayCount(Sounds.bulletHit.sample), hitSounds + 1) << what;
        ASSERT_EQ(game.kabooms->runningCount(), 1) << what;
        EXPECT_TRUE(kaboomDrawnAt(kaboomX, kaboomY)) << what;
        ASSERT_EQ(game.text->effects.size(), 1u) << what;
        EXPECT_EQ(game.text->effects.back().x, x) << what;
        EXPECT_EQ(game.text->effects.back().y, y) << what;
    }

    // The running explosion looks exactly like a new one started at (x, y).
    bool kaboomDrawnAt(int x, int y)
    {
        KaboomList expected;
        expected.add(x, y);
        BITMAP* want = create_bitmap(640, 480);
        BITMAP* got = create_bitmap(640, 480);
        clear_to_color(want, 0);
        clear_to_color(got, 0);
        expected.draw(want);
        game.kabooms->draw(got);
        bool same = true;
        for (int py = 0; py < 480 && same; ++py)
            for (int px = 0; px < 640 && same; ++px) same = getpixel(want, px, py) == getpixel(got, px, py);
        destroy_bitmap(want);
        destroy_bitmap(got);
        return same;
    }

    void resetScore()
    {
        game.progress.score = game.progress.hits = 0;
        hitSounds = effectPlayCount(Sounds.bulletHit.sample);
        game.kabooms->clear();
        game.text->clear();
    }

    int hitSounds = 0;
};

TEST_F(CreatureRowsTest, SlugHitScores500AndStartsSlowMotion)
{
    const struct { int hit; const char* what; } cases[] = {{Shot, "shot"}, {Cloud, "explosion, not doubled"}};
    for (auto c : cases) {
        resetScore();
        loop->slowTimer = 0;
        loop->slowLevel = 1;
        Slug& slug = game.roster->slug();
        slug.startWave(5, game.random);
        slug.entryWait = 0;
        slug.x = 200, slug.y = 80;
        hitAt(200, 80, c.hit);
        ticks(1);
        expectKill(500, 200, 80, 204, 84, c.what);
        EXPECT_FALSE(slug.active) << c.what;
        EXPECT_EQ(loop->slowTimer, 10000) << c.what;
        EXPECT_EQ(loop->slowLevel, 1) << c.what;
    }
}

TEST_F(CreatureRowsTest, SpiderScoresByDepthAndComesAgain)
{
    const struct { int y, hit, points; } cases[] = {
        {200, Shot, 300}, {200, Cloud, 600}, {200, Both, 900}, {400, Cloud, 1200}, {100, Shot, 150}};
    for (auto c : cases) {
        resetScore();
        Spider& spider = game.roster->spider();
        spider.startWave(2, game.random);
        spider.x = 120, spider.y = c.y;
        hitAt(120, c.y, c.hit, Spider::FrameW, Spider::FrameH);
        ticks(1);
        expectKill(c.points, 120, c.y, 124, c.y + 4, "spider");
        EXPECT_EQ(spider.y, Spider::WaitY) << "respawned after the kill at y " << c.y;
        EXPECT_FALSE(game.bullet->inFlight());
    }
}

TEST_F(CreatureRowsTest, SpiderTooHighUsesUpTheBulletForNothing)
{
    resetScore();
    Spider& spider = game.roster->spider();
    spider.startWave(2, game.random);
    spider.x = 120, spider.y = 60;
    hitAt(120, 60, Shot, Spider::FrameW, Spider::FrameH);
    ticks(1);
    EXPECT_FALSE(game.bullet->inFlight());
    EXPECT_EQ(game.progress.score, 0);
    EXPECT_EQ(game.progress.hits, 0);
    EXPECT_EQ(effectPlayCount(Sounds.bulletHit.sample), hitSounds);
    EXPECT_EQ(game.kabooms->runningCount(), 0);
    EXPECT_EQ(spider.y, 60) << "walks on";
}

// The shot is taken before the explosion: shot and cloud together kill once, for the shot's 500.
TEST_F(CreatureRowsTest, DragonflyScoresAtItsKillPlace)
{
    const struct { int hit, points; } cases[] = {{Shot, 500}, {Cloud, 1000}, {Both, 500}};
    for (auto c : cases) {
        resetScore();
        Dragonfly& dragonfly = game.roster->dragonfly();
        dragonfly.startWave(3, 3, game.random);
        dragonfly.entryWait = 0;
        dragonfly.x = 300, dragonfly.y = 200;
        hitAt(300, 200, c.hit);
        ticks(1);
        expectKill(c.points, 300, 200, 296, 196, "dragonfly");
        EXPECT_EQ(dragonfly.y, -16) << "entered again";
        EXPECT_FALSE(game.bullet->inFlight());
    }
}

TEST_F(CreatureRowsTest, CreatureTouchKillsThePlayerWithOneExplosionSound)
{
    const struct { bool spider, dragonfly, slug, dies; } cases[] = {
        {true, false, false, true}, {false, true, false, true}, {true, true, false, true}, {false, false, true, false}};
    for (auto c : cases) {
        game.player->startWave();
        const int px = game.player->x, py = game.player->y;
        game.roster->spider().startWave(2, game.random);
        if (c.spider) game.roster->spider().x = px - 4, game.roster->spider().y = py - 8;
        game.roster->dragonfly().startWave(3, 3, game.random);
        if (c.dragonfly) game.roster->dragonfly().entryWait = 0, game.roster->dragonfly().x = px - 4, game.roster->dragonfly().y = py - 8;
        game.roster->slug().startWave(5, game.random);
        if (c.slug) game.roster->slug().entryWait = 0, game.roster->slug().x = px - 4, game.roster->slug().y = py - 8;
        int sounds = effectPlayCount(Sounds.playerExplode.sample);
        ticks(1);
        EXPECT_EQ(game.player->dying(), c.dies);
        EXPECT_EQ(effectPlayCount(Sounds.playerExplode.sample), sounds + (c.dies ? 1 : 0));
    }
}

// Kills are taken before touches: whatever is shot on the tick it reaches the player is gone
// before it can touch, and the player lives.
TEST_F(CreatureRowsTest, WhatIsShotOnTheTickItReachesThePlayerDiesFirstAndThePlayerLives)
{
    enum Target { SpiderTarget, DragonflyTarget, ChainHeadTarget };
    const struct { Target target; int points; const char* what; } cases[] = {
        {SpiderTarget, 600, "spider"}, {DragonflyTarget, 500, "dragonfly"}, {ChainHeadTarget, 100, "chain head"}};
    for (auto c : cases) {
        game.player->startWave();
        ticks(1);  // the player walks to the pointer
        ASSERT_FALSE(game.player->dying()) << c.what;
        const int px = game.player->x, py = game.player->y;
        resetScore();
        int booms = effectPlayCount(Sounds.playerExplode.sample);
        game.roster->spider().startWave(2, game.random);
        game.roster->dragonfly().startWave(3, 3, game.random);
        if (c.target == SpiderTarget) {
            game.roster->spider().x = px - 4, game.roster->spider().y = py - 8;
            hitAt(px - 4, py - 8, Shot, Spider::FrameW, Spider::FrameH);
        } else if (c.target == DragonflyTarget) {
            game.roster->dragonfly().entryWait = 0, game.roster->dragonfly().x = px - 4, game.roster->dragonfly().y = py - 8;
            hitAt(px - 4, py - 8, Shot);
        } else {
            addChain(px, py, 0);
            bulletAt(px + 4, py + 2);
        }
        ticks(1);
        EXPECT_EQ(game.progress.score, c.points) << c.what;
        EXPECT_FALSE(game.player->dying()) << c.what;
        EXPECT_EQ(effectPlayCount(Sounds.playerExplode.sample), booms) << c.what;
    }
}

// A slug hit: the music slows to half speed in five steps and the creatures to one step in six
// ticks; ten seconds later both come back. Leaving the wave restores the music at once.
TEST_F(CreatureRowsTest, SlugSlowMotionIsHeardAndSeen)
{
    Sounds.mainMusic = FMUSIC_LoadSong("mainMusic.xm");
    ASSERT_NE(Sounds.mainMusic, nullptr);
    loop->begin();
    loop->creatureCountdown = 1;
    Spider& spider = game.roster->spider();
    spider.startWave(2, game.random);
    spider.countdown = 1000000;  // waiting: counts one per creature step
    Slug& slug = game.roster->slug();
    slug.startWave(5, game.random);
    slug.entryWait = 0;
    slug.x = 200, slug.y = 80;
    hitAt(200, 80, Shot);
    ticks(1);
    ASSERT_EQ(loop->slowTimer, 10000);
    auto creatureStepsIn = [&](int n) {
        int before = spider.countdown;
        ticks(n);
        return before - spider.countdown;
    };
    const struct { int untilTick; float speed; int stepsIn60; } phases[] = {
        {1, 1.0f, 60}, {900, 0.5f, 10}, {9000, 0.5f, 10}, {11500, 1.0f, 60}};
    int now = 1;
    for (auto p : phases) {
        ticks(p.untilTick - now);
        now = p.untilTick + 60;
        EXPECT_NEAR(Sounds.mainMusic->speed(), p.speed, 1e-5) << "tick " << p.untilTick;
        EXPECT_EQ(creatureStepsIn(60), p.stepsIn60) << "tick " << p.untilTick;
    }
    slug.startWave(5, game.random);
    slug.entryWait = 0;
    slug.x = 200, slug.y = 80;
    hitAt(200, 80, Shot);
    ticks(900);
    EXPECT_NEAR(Sounds.mainMusic->speed(), 0.5f, 1e-5);
    loop->end();
    sound.stop();
    EXPECT_NEAR(Sounds.mainMusic->speed(), 1.0f, 1e-5);
    FMUSIC_FreeSong(Sounds.mainMusic);
    Sounds.mainMusic = nullptr;
}

} // namespace
