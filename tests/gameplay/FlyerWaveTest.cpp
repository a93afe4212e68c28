// The butterfly and the wasp in the wave loop: their rows of the scoring table, their touch in
// the player row, and the wasp's buzz following slow motion and stopping when the wave ends.
#include <functional>
#include <stdexcept>
#include <string>

#include "creatures/Butterfly.h"
#include "creatures/Wasp.h"
#include "field/FieldKaboom.h"
#include "gameplay/GameSounds.h"
#include "gameplay/GameState.h"
#include "gameplay/Roster.h"
#include "sound/SoundSample.h"
#include "tests/gameplay/GameFixture.h"

namespace {

class FlyerWaveTest : public GameFixture {
protected:
    FlyerWaveTest()
    {
        addChain(40, 40, 0);  // a chain keeps the wave going
        // The sound library starts afresh for each test: no effect keeps a channel of an earlier one.
        for (int* channel : {&Sounds.ding.channel, &Sounds.fire.channel, &Sounds.bulletHit.channel, &Sounds.mushroomExplode.channel,
                             &Sounds.poisonExplode.channel, &Sounds.playerExplode.channel})
            *channel = -1;
    }

    // The butterfly flying at (x, y), no longer waiting.
    void butterflyAt(int x, int y)
    {
        game.roster->butterfly().startWave(7, game.random);
        game.roster->butterfly().entryWait = 0;
        game.roster->butterfly().x = x, game.roster->butterfly().y = y;
    }
    void waspAt(int x, int y)
    {
        game.roster->wasp().startWave(9, game.random);
        game.roster->wasp().entryWait = 0;
        game.roster->wasp().x = x, game.roster->wasp().y = y;
    }
    // The creature steps run on every tick, as in play.
    void creaturesMove() { loop->creatureCountdown = 1; }
    // Ticks until done() holds; a wave where it has not come in twice the wasp's longest wait
    // (10999 ticks) never brings it, and the test ends with what it saw last.
    void ticksUntil(const std::function<bool()>& done, const char* waitingFor)
    {
        const long deadline = 25000;
        for (long t = 0; !done(); ++t) {
            const Wasp& w = game.roster->wasp();
            if (t == deadline)
                throw std::runtime_error(std::string("no ") + waitingFor + " in " + std::to_string(deadline) +
                                         " ticks: wasp active " + std::to_string(w.active) + ", wait " +
                                         std::to_string(w.entryWait) + ", at (" + std::to_string(w.x) + ", " +
                                         std::to_string(w.y) + "), slow level " + std::to_string(loop->slowLevel));
            ticks(1);
        }
    }
    // Whether the running explosions look exactly like one started at (x, y).
    bool explosionAt(int x, int y)
    {
        KaboomList expected;
        expected.add(x, y);
        BITMAP* a = create_bitmap(640, 480);
        BITMAP* b = create_bitmap(640, 480);
        clear_to_color(a, 0), clear_to_color(b, 0);
        game.kabooms->draw(a);
        expected.draw(b);
        bool same = game.kabooms->runningCount() == 1;
        for (int py = 0; py < 480 && same; ++py)
            for (int px = 0; px < 640 && same; ++px) same = getpixel(a, px, py) == getpixel(b, px, py);
        destroy_bitmap(a);
        destroy_bitmap(b);
        return same;
    }
    const SoundSample* buzzing() const { return FSOUND_GetCurrentSample(sound.buzzChannel()); }
};

// Rows 5 and 6: 500 for a shot, twice that for an explosion; the butterfly's explosion is placed
// 4 pixels up and left of it, the larger wasp's 12 pixels down and right.
TEST_F(FlyerWaveTest, ButterflyAndWaspKillsScoreWithTheirExplosionPlaces)
{
    struct Case {
        const char* name;
        bool wasp;
        bool byExplosion;
        int points, offset;
    } cases[] = {{"butterfly shot", false, false, 500, -4}, {"butterfly exploded", false, true, 1000, -4},
                 {"wasp shot", true, false, 500, 12},       {"wasp exploded", true, true, 1000, 12}};
    for (const Case& c : cases) {
        game.progress.score = game.progress.hits = 0;
        int x = 300, y = 200;
        if (c.wasp)
            waspAt(x, y);
        else
            butterflyAt(x, y);
        if (c.byExplosion)
            game.field->kabooms.push_back(FieldKaboom::start(PoisonKaboom, x + 4, y + 4));
        else
            bulletAt(x + (c.wasp ? 22 : 14), y + 12);
        int thuds = effectPlayCount(Sounds.bulletHit.sample);
        ticks(1);
        EXPECT_EQ(game.progress.score, c.points) << c.name;
        EXPECT_EQ(game.progress.hits, 1) << c.name;
        EXPECT_EQ(effectPlayCount(Sounds.bulletHit.sample), thuds + 1) << c.name;
        ASSERT_FALSE(game.text->effects.empty()) << c.name;
        EXPECT_EQ(game.text->effects.back().x, x) << c.name;
        EXPECT_EQ(game.text->effects.back().y, y) << c.name;
        EXPECT_TRUE(explosionAt(x + c.offset, y + c.offset)) << c.name;
        if (!c.byExplosion) {
            EXPECT_FALSE(game.bullet->inFlight()) << c.name;
        }
        EXPECT_EQ(loop->result, Playing) << c.name;
        game.field->kabooms.clear();
        game.kabooms->clear();
        game.text->clear();
        game.bullet->clear();
        game.roster->wasp().startWave(8, game.random);
        game.roster->butterfly().startWave(6, game.random);
    }
}

TEST_F(FlyerWaveTest, WaspOrButterflyTouchingThePlayerKillsItWithOneBang)
{
    struct Case {
        const char* name;
        bool wasp, butterfly;
    } cases[] = {{"wasp", true, false}, {"butterfly", false, true}, {"both", true, true}};
    for (const Case& c : cases) {
        game.player->startWave();
        int px = game.player->x, py = game.player->y;
        game.roster->wasp().startWave(8, game.random);
        game.roster->butterfly().startWave(6, game.random);
        if (c.wasp) waspAt(px - 12, py - 16);
        if (c.butterfly) butterflyAt(px - 4, py - 12);
        int bangs = effectPlayCount(Sounds.playerExplode.sample);
        ticks(1);
        EXPECT_TRUE(game.player->dying()) << c.name;
        EXPECT_EQ(effectPlayCount(Sounds.playerExplode.sample), bangs + 1) << c.name;
    }
}

TEST_F(FlyerWaveTest, BuzzTurnsSlowWithTheFirstSlowerStepAndNormalWithTheFirstFasterOne)
{
    game.swarm->chains.front().countdown = 1 << 30;  // the chain stays where it is
    game.roster->wasp().startWave(9, game.random);
    creaturesMove();
    ticksUntil([&] { return FSOUND_IsPlaying(sound.buzzChannel()); }, "buzz");
    EXPECT_EQ(buzzing(), Sounds.waspBuzzNormal);
    loop->startSlowMotion();
    ticks(99);
    EXPECT_EQ(buzzing(), Sounds.waspBuzzNormal);
    ticks(1);  // level 2
    EXPECT_EQ(loop->slowLevel, 2);
    EXPECT_EQ(buzzing(), Sounds.waspBuzzSlow);
    ticks(10299 - 100 - 1);
    EXPECT_EQ(loop->slowLevel, 6);
    EXPECT_EQ(buzzing(), Sounds.waspBuzzSlow);
    ticks(1);  // the first step back
    EXPECT_EQ(loop->slowLevel, 5);
    EXPECT_EQ(buzzing(), Sounds.waspBuzzNormal);
}

TEST_F(FlyerWaveTest, TheBuzzLoopsStartsWithTheHeightAndStartsAgainWhenCutOnItsOwnChannel)
{
    ASSERT_NE(Sounds.waspBuzzNormal, nullptr);
    ASSERT_NE(Sounds.waspBuzzSlow, nullptr);
    EXPECT_TRUE(Sounds.waspBuzzNormal->loops);  // no gap each time the sample comes round
    EXPECT_TRUE(Sounds.waspBuzzSlow->loops);
    game.swarm->chains.front().countdown = 1 << 30;
    game.roster->wasp().startWave(9, game.random);
    creaturesMove();
    bool buzzedEarly = false;
    ticksUntil([&] {
        if (game.roster->wasp().y != -1) return true;
        buzzedEarly = FSOUND_IsPlaying(sound.buzzChannel());
        return buzzedEarly;
    }, "height chosen");
    ASSERT_FALSE(buzzedEarly) << "silent until its height is chosen";
    EXPECT_EQ(buzzing(), Sounds.waspBuzzNormal);
    const int channel = sound.buzzChannel();
    FSOUND_StopSound(channel);  // as if something had cut it
    ticks(1);
    EXPECT_EQ(buzzing(), Sounds.waspBuzzNormal);
    EXPECT_EQ(sound.buzzChannel(), channel);  // always the same channel
}

// Ended in the slug's slow motion or not, the wave's clean-up stops the buzz, sets it back to
// normal with the music's speed, and clears the floating scores.
TEST_F(FlyerWaveTest, TheWaveEndStopsTheBuzzAndSetsItBackToNormalWhateverTheResult)
{
    for (bool slowed : {false, true})
        for (GameState result : {WaveWon, PlayerKilled, Menu}) {
            game.roster->wasp().startWave(9, game.random);
            creaturesMove();
            ticksUntil([&] { return FSOUND_IsPlaying(sound.buzzChannel()); }, "buzz");
            if (slowed) {
                loop->startSlowMotion();
                ticksUntil([&] { return loop->slowLevel >= 3; }, "slow level 3");
                ASSERT_EQ(buzzing(), Sounds.waspBuzzSlow);
            }
            game.text->addScore(500, 100, 100, 255, true);
            loop->result = result;
            loop->end();
            sound.stop();
            EXPECT_FALSE(FSOUND_IsPlaying(sound.buzzChannel())) << result << " slowed " << slowed;
            EXPECT_FALSE(game.roster->wasp().slowBuzz) << result << " slowed " << slowed;
            EXPECT_TRUE(game.text->effects.empty()) << result << " slowed " << slowed;
            delete loop;  // the next attempt
            loop = new WaveLoop(game, seam);
            loop->begin();
        }
}

} // namespace
