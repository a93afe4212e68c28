// A whole game held as a value: snapshots of a replayed game, taken between its passes in every state
// it goes through (the intro, the reveal, the lives, the wave, the pause, the bonuses), each put back
// into fresh objects and run on through the same recording, end exactly as the game did: every
// loop's check and check mark met, the same score, wave and ticks. A snapshot put back twice gives
// the same game twice.
#include <gtest/gtest.h>

#include <set>

#include "creatures/Wasp.h"
#include "gameplay/GameRun.h"
#include "gameplay/Roster.h"
#include "recording/GameReplay.h"
#include "recording/ReplayingSeam.h"
#include "tests/replay/ReplayFixture.h"

namespace {

struct Taken {
    long ticks;
    GameObjects game;
};

struct Ending {
    bool followed = false;
    std::string problem;
    int score = 0;
    int wave = 0;
    long ticks = 0;
    GamePhase::Kind kind = GamePhase::Start;
    GameState end = Playing;

    bool operator==(const Ending& o) const
    {
        return followed == o.followed && score == o.score && wave == o.wave && ticks == o.ticks && kind == o.kind &&
               end == o.end;
    }
};

// How a replay ended: its seam stopped and checked, the game as it stands.
Ending endingOf(const GameObjects& game, ReplayingSeam& seam)
{
    Ending e;
    e.followed = seam.stop();
    e.problem = seam.problem();
    e.score = game.progress.score;
    e.wave = game.progress.wave;
    e.ticks = seam.ticks();
    e.kind = game.phase.kind;
    e.end = game.phase.end;
    return e;
}

class WholeGameSnapshotTest : public ReplayFixture {
protected:
    // Replays tape on a copy of the program's game, pass by pass, keeping a snapshot after the first
    // pass of every state and after every `every` ticks; the replay's own ending goes to `ending`.
    std::vector<Taken> replayTaking(const GameReplay& tape, long every, Ending& ending)
    {
        std::vector<Taken> taken;
        GameObjects replayed(game);
        replayed.roster->wasp().entries = tape.start.waspEntries;
        replayed.phase = GamePhase();
        ReplayingSeam seam(replayed.seamPlace, tape, false);
        {
            GameRun run(replayed, seam);
            GamePhase::Kind last = replayed.phase.kind;
            long next = every;
            while (run.pass()) {
                const bool newState = replayed.phase.kind != last;
                last = replayed.phase.kind;
                if (!newState && seam.ticks() < next) continue;
                if (seam.ticks() >= next) next += every;
                taken.push_back({seam.ticks(), replayed});
            }
        }
        ending = endingOf(replayed, seam);
        return taken;
    }

    // Puts snapshot back into fresh objects and runs it on through tape.
    Ending restoreAndRunOn(const GameObjects& snapshot, const GameReplay& tape)
    {
        GameObjects fresh;
        fresh.create();
        ReplayingSeam seam(fresh.seamPlace, tape, false);
        fresh = snapshot;
        GameRun(fresh, seam).play();
        return endingOf(fresh, seam);
    }

    void expectEverySnapshotEndsAsTheGame(const std::vector<unsigned char>& recording, long every, size_t mostRestored)
    {
        GameReplay tape;
        std::string problem;
        ASSERT_TRUE(tape.load(recording, problem)) << problem;
        Ending whole;
        std::vector<Taken> taken = replayTaking(tape, every, whole);
        ASSERT_TRUE(whole.followed) << whole.problem;
        ASSERT_EQ(whole.score, tape.score);
        ASSERT_EQ(whole.ticks, tape.ticks);
        ASSERT_GE(taken.size(), 2u);
        std::set<int> states;
        for (const Taken& t : taken) states.insert(t.game.phase.kind);
        for (GamePhase::Kind kind : {GamePhase::IntroReveal, GamePhase::IntroWait, GamePhase::WaveReveal,
                                     GamePhase::Lives, GamePhase::Wave, GamePhase::Pause, GamePhase::ResumeWait,
                                     GamePhase::Bonus})
            EXPECT_EQ(states.count(kind), 1u) << "no snapshot in state " << kind;
        // Spread over the whole game when there are more than mostRestored, and one in every state.
        const size_t step = std::max<size_t>(1, taken.size() / mostRestored);
        std::set<int> restored;
        for (size_t i = 0; i < taken.size(); ++i) {
            const Taken& t = taken[i];
            if (i % step != 0 && restored.count(t.game.phase.kind) != 0) continue;
            restored.insert(t.game.phase.kind);
            Ending e = restoreAndRunOn(t.game, tape);
            EXPECT_TRUE(e.followed) << "snapshot at tick " << t.ticks << ": " << e.problem;
            EXPECT_EQ(e, whole) << "snapshot at tick " << t.ticks << " in state " << t.game.phase.kind;
            if (i == 0) {
                EXPECT_EQ(restoreAndRunOn(t.game, tape), e) << "the first snapshot put back again";
            }
        }
    }
};

TEST_F(WholeGameSnapshotTest, TheKeptShortGameGoesOnFromAnySnapshotAsItDid)
{
    std::vector<unsigned char> recording = readBytes(FixtureFile);
    ASSERT_FALSE(recording.empty()) << FixtureFile;
    expectEverySnapshotEndsAsTheGame(recording, 3000, 16);
}

// A long game to its end: waves won and lives lost, the slug's slow motion, the wasp, pauses, and
// the game over.
TEST_F(WholeGameSnapshotTest, ALongGameToItsGameOverGoesOnFromAnySnapshotAsItDid)
{
    std::vector<unsigned char> recording = playGame(WaveNineSeed, 30L * 60 * 1000);
    ASSERT_GE(game.progress.wave, 9) << "the hand no longer reaches the wasp";
    ASSERT_EQ(game.progress.lives, 0) << "the game should end at its game over";
    expectEverySnapshotEndsAsTheGame(recording, 20000, 6);
}

} // namespace
