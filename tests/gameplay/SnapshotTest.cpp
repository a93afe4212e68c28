// SnapshotTest: a game copied in the middle of a wave and put back into other objects goes on
// exactly as the game it was copied from, given the same hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "creatures/Butterfly.h"
#include "creatures/Dragonfly.h"
#include "creatures/Slug.h"
#include "creatures/Spider.h"
#include "creatures/Wasp.h"
#include "gameplay/GameRun.h"
#include "gameplay/Roster.h"
#include "tests/gameplay/GameFixture.h"

namespace {

using Fold = std::uint64_t;

Fold fold(Fold f, long v)
{
    return (f ^ static_cast<Fold>(v)) * 1099511628211ull;
}

// Everything the course of the wave shows: the progress, the shooter, the bullet, the field, every
// chain and creature, the generator's next draw and the wave's counters.
Fold fingerprint(const GameObjects& g)
{
    Fold f = 1469598103934665603ull;
    for (long v : {long(g.progress.score), long(g.progress.lives), long(g.progress.hits), long(g.progress.shots),
                   long(g.progress.greenZoneBonus), long(g.progress.headsOnlyBonus), long(g.player->x),
                   long(g.player->y), long(g.player->dying()), long(g.bullet->x), long(g.bullet->y),
                   long(g.wave.result), long(g.wave.slowTimer), long(g.wave.slowLevel), long(g.wave.creatureCountdown),
                   long(g.kabooms->runningCount()), long(g.text->effects.size())})
        f = fold(f, v);
    for (const FieldCell& c : g.field->cells) f = fold(fold(fold(fold(f, c.kind), c.image), c.x), c.y);
    f = fold(f, long(g.field->kabooms.size()));
    for (const PedeChain& c : g.swarm->chains) {
        f = fold(fold(fold(f, c.x), c.y), c.dx);
        for (const PedeSegment& s : c.segments) f = fold(fold(f, s.path.front().x), s.path.front().y);
    }
    const Roster& r = *g.roster;
    for (long v : {long(r.spider().x), long(r.spider().y), long(r.spider().active), long(r.slug().x),
                   long(r.slug().y), long(r.dragonfly().x), long(r.dragonfly().y), long(r.wasp().x), long(r.wasp().y),
                   long(r.wasp().entries), long(r.butterfly().x), long(r.butterfly().y)})
        f = fold(f, v);
    GameRandom next = g.random;
    return fold(f, next.next());
}

// The hand at tick t: the pointer sweeping the zone in a slow zigzag, fire held in bursts.
void handAt(long t)
{
    int x = static_cast<int>((t / 3) % 1200);
    x = 20 + (x < 600 ? x : 1199 - x);
    mouse_pos = (x << 16) | (380 + static_cast<int>((t / 40) % 50));
    mouse_b = (t / 700) % 4 != 3 ? 1 : 0;
}

constexpr long SlowMotionAt = 20000;  // a slug's slow motion, whether or not the hand kills one

// One tick of the game on g: the hand, the wave's tick, and at the wave's end the next attempt (a
// lost life, lives never running out) or the next wave, as a game goes on.
void tick(GameObjects& g, RecordSeam& seam, std::unique_ptr<WaveLoop>& wave, long t)
{
    handAt(t);
    if (t == SlowMotionAt) wave->startSlowMotion();
    wave->tick();
    if (wave->result == Playing) return;
    if (wave->result == WaveWon) ++g.progress.wave;
    g.bullet->clear();
    g.text->clear();
    g.progress.lives = 3;
    GameRun::setUpWave(g, seam);
    wave = std::make_unique<WaveLoop>(g, seam);
    wave->begin();
}

constexpr long Ticks = 60000;
constexpr long Every = 1000;  // ticks between two fingerprints

// The fingerprints of g at every Every-th tick from `from` to Ticks.
std::vector<Fold> runOn(GameObjects& g, RecordSeam& seam, std::unique_ptr<WaveLoop>& wave, long from)
{
    std::vector<Fold> seen;
    for (long t = from; t < Ticks; ++t) {
        tick(g, seam, wave, t);
        if ((t + 1) % Every == 0) seen.push_back(fingerprint(g));
    }
    return seen;
}

class SnapshotTest : public GameFixture {
protected:
    // A late wave, every creature in it, on fields grown from a fixed seed.
    void setUpLateWave()
    {
        game.progress.wave = 12;
        game.field->testSeed = 99u;
        GameRun::setUpWave(game, seam);
        delete loop;
        loop = nullptr;
        wave = std::make_unique<WaveLoop>(game, seam);
        wave->begin();
    }

    std::unique_ptr<WaveLoop> wave;
};

TEST_F(SnapshotTest, ARestoredSnapshotGoesOnAsTheGameItWasTakenFrom)
{
    setUpLateWave();
    struct Taken {
        long tick;
        GameObjects snapshot;
    };
    std::vector<Taken> taken;
    std::vector<Fold> original;
    int attempts = 0;
    for (long t = 0; t < Ticks; ++t) {
        if (t % 2500 == 1000) taken.push_back({t, game});
        const WaveLoop* before = wave.get();
        tick(game, seam, wave, t);
        attempts += wave.get() != before;
        if ((t + 1) % Every == 0) original.push_back(fingerprint(game));
    }
    ASSERT_GE(attempts, 2) << "the game should pass through lost lives or won waves";
    int slow = 0;
    for (const Taken& s : taken) slow += s.snapshot.wave.slowLevel > 1;
    ASSERT_GE(slow, 2) << "snapshots taken in slow motion";

    GameObjects other;
    other.create();
    for (const Taken& s : taken) {
        // The first twice: a snapshot is not used up by being put back.
        for (int round = 0; round < (&s == &taken.front() ? 2 : 1); ++round) {
            auto otherWave = std::make_unique<WaveLoop>(other, seam);
            other = s.snapshot;
            std::vector<Fold> seen = runOn(other, seam, otherWave, s.tick);
            const std::vector<Fold> want(original.begin() + s.tick / Every, original.end());
            EXPECT_EQ(seen, want) << "snapshot at tick " << s.tick << ", round " << round;
        }
    }
    other.destroy();
}

TEST_F(SnapshotTest, ASnapshotIsNotChangedByTheGameGoingOn)
{
    setUpLateWave();
    for (long t = 0; t < 2000; ++t) tick(game, seam, wave, t);
    const GameObjects snapshot = game;
    const Fold before = fingerprint(snapshot);
    for (long t = 2000; t < 12000; ++t) tick(game, seam, wave, t);
    EXPECT_NE(fingerprint(game), before) << "the game did not move on";
    EXPECT_EQ(fingerprint(snapshot), before);
}

} // namespace
