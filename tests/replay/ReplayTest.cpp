// Recorded games: games played headless by the soak's hands through the game's own loops, recorded
// as the game records them, replay to the same score, wave and ticks, with the same score and
// player place after every tick of every wave and the same field at every wave's end (the checks
// each loop of a recording carries); a replay that departs from its recording says so and where.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "screens/AboutScreens.h"
#include "shell/GameReplay.h"
#include "shell/QuitSignal.h"
#include "shell/RecordingCodec.h"
#include "shell/GameRecorder.h"
#include "shell/RecordSeam.h"
#include "shell/TickClock.h"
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

// Keys and a pad steer the shooter through an aim of their own (a ramp, a stick's speed); what they
// make of it enters the recording as the pointer does, so their games replay with no keys or pad.
TEST_F(ReplayTest, GamesPlayedWithKeysOrAPadReplayToTheSameScoreWaveAndTicks)
{
    for (SoakHand::Input input : {SoakHand::Keys, SoakHand::Pad}) {
        for (unsigned seed : {12u, 23u}) {
            SoakGame player(game, seed, input);
            std::vector<unsigned char> recording = player.play(3L * 60 * 1000);
            ReplayOutcome out = replay(recording);
            SCOPED_TRACE(std::string(input == SoakHand::Keys ? "keys" : "pad") + ", seed " + std::to_string(seed));
            EXPECT_TRUE(out.matches) << out.problem;
            EXPECT_EQ(out.score, player.score);
            EXPECT_EQ(out.wave, player.wave);
            EXPECT_EQ(out.ticks, player.ticks);
            EXPECT_GT(player.score, 100);  // the keys or the pad aimed and fired
        }
    }
}

TEST_F(ReplayTest, AReplayMadeAfterOtherPlayStillFollowsItsRecording)
{
    std::vector<unsigned char> recording = playGame(66, 90L * 1000);
    // Another game and the about pages' cast leave the objects somewhere else entirely.
    playGame(77, 60L * 1000);
    AboutScreens about(game);
    for (int i = 0; i < 5000; ++i) about.tick();
    ReplayOutcome out = replay(recording);
    EXPECT_TRUE(out.matches) << out.problem;
}

TEST_F(ReplayTest, AReplayThatDepartsFromItsRecordingSaysWhereAndLeavesNoQuitBehind)
{
    std::vector<unsigned char> recording = playGame(88, 60L * 1000);
    GameReplay tape;
    std::string problem;
    ASSERT_TRUE(tape.load(recording, problem)) << problem;
    // Another field for the first wave: the same input no longer plays the same game.
    std::vector<unsigned char> seedEvent = {RecordingCodec::event(RecordingCodec::Seed, 0)};
    RecordingCodec::putNumber(seedEvent, tape.seeds().front());
    auto at = std::search(recording.begin(), recording.end(), seedEvent.begin(), seedEvent.end());
    ASSERT_NE(at, recording.end());
    at[1] ^= 1;
    recording.resize(recording.size() - 4);
    RecordingCodec::putWord(recording, RecordingCodec::checksum(recording.data(), recording.size()));
    ReplayOutcome out = replay(recording);
    EXPECT_TRUE(out.loaded);
    EXPECT_FALSE(out.matches);
    EXPECT_NE(out.problem.find("departs from its recording in loop"), std::string::npos) << out.problem;
    EXPECT_FALSE(quitRequested());
    // The next game plays on as ever.
    EXPECT_TRUE(replay(playGame(89, 30L * 1000)).matches);
}

TEST_F(ReplayTest, TheKeptShortGameReplaysToItsStoredScore)
{
    std::vector<unsigned char> recording = readBytes(FixtureFile);
    ASSERT_FALSE(recording.empty()) << FixtureFile;
    ReplayOutcome out = replay(recording);
    EXPECT_TRUE(out.matches) << out.problem;
    EXPECT_GT(out.recordedScore, 0);
    EXPECT_EQ(out.score, out.recordedScore);
}

// On screen a replay hands out the clock's ticks as they come. The pause looks at fire before each
// pass and ends right after the pass that follows the look that saw it: that last pass must run
// whole, waiting for the clock, or the pause ends with fewer ticks than were played.
TEST_F(ReplayTest, APacedReplayRunsTheLastPassOfALoopWholeAtTheClocksPace)
{
    // The first loop closes on the game as it stands: its score, lives and wave.
    std::uint32_t standing = RecordingCodec::FoldStart;
    for (int value : {Score, Lives, WaveNumber}) standing = RecordingCodec::fold(standing, std::uint32_t(value));
    GameRecorder recorder;
    recorder.openLoop(RecordSeam::Game);
    recorder.closeLoop(0, 0, standing);
    recorder.openLoop(RecordSeam::Pause);
    recorder.closeLoop(12, 0, 0);  // one pass of 12 ticks
    GameReplay tape;
    std::string problem;
    ASSERT_TRUE(tape.load(recorder.finish(0, 1, GameRecorder::Quit), problem)) << problem;
    std::atomic<bool> running{true};
    TickCounter = 0;
    std::thread clock([&running] {  // the real clock's pace: a tick a millisecond
        while (running) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++TickCounter;
        }
    });
    RecordSeam::replay(&tape, true);
    RecordSeam::beginLoop(RecordSeam::Pause);
    int ticks = takeTicks();
    running = false;
    clock.join();
    EXPECT_EQ(ticks, 12);
    RecordSeam::stop();
    clearLeave();
}

// Records the short game kept in tests/replay/fixtures again, after a rule of the game has changed
// on purpose: build/tests/test_replay --gtest_also_run_disabled_tests --gtest_filter='*RecordFixture'
TEST_F(ReplayTest, DISABLED_RecordFixture)
{
    std::vector<unsigned char> recording = playGame(2026, 45L * 1000);
    std::ofstream out(FixtureFile, std::ios::binary);
    out.write(reinterpret_cast<const char*>(recording.data()), std::streamsize(recording.size()));
    ASSERT_TRUE(out.good());
    std::printf("%s: %zu bytes\n", FixtureFile, recording.size());
}

} // namespace
