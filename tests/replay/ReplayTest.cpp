// Recorded games: games played headless by the soak's hands through the game's own loops, recorded
// as the game records them, replay to the same score, wave and ticks, with the same score and
// player place after every tick of every wave and the same field at every wave's end (the checks
// each loop of a recording carries); a replay that departs from its recording says so and where.
#include <gtest/gtest.h>

#include <fstream>

#include "screens/AboutScreens.h"
#include "shell/GameReplay.h"
#include "shell/QuitSignal.h"
#include "shell/RecordingCodec.h"
#include "tests/replay/ReplayFixture.h"
#include "tests/soak/SoakGame.h"

namespace {

using ReplayTest = ReplayFixture;

// The short game kept as a fixture: when a rule of the game changes on purpose, it no longer
// replays; record it again (see RecordFixture below) and say why in the commit.
const char* const FixtureFile = REPLAY_FIXTURES "/short-game.rec";

TEST_F(ReplayTest, ScriptedGamesReplayToTheSameScoreWaveAndTicks)
{
    int pauses = 0, deaths = 0, won = 0;
    for (unsigned seed : {11u, 22u, 33u, 44u, 55u}) {
        SoakGame player(game, seed);
        std::vector<unsigned char> recording = player.play(4L * 60 * 1000);
        pauses += player.pauses;
        deaths += player.deaths;
        won += player.wavesWon;
        ReplayOutcome out = replay(recording);
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_TRUE(out.loaded) << out.problem;
        EXPECT_TRUE(out.matches) << out.problem;
        EXPECT_EQ(out.score, player.score);
        EXPECT_EQ(out.wave, player.wave);
        EXPECT_EQ(out.ticks, player.ticks);
        EXPECT_GT(player.ticks, 20000);
    }
    // The games went through every loop a game has.
    EXPECT_GT(pauses, 0);
    EXPECT_GT(deaths, 0);
    EXPECT_GT(won, 0);
    EXPECT_FALSE(quitRequested());
}

} // namespace
