// Recorded games: games played headless by the soak's hands through the game's own loops, recorded
// as the game records them, replay to the same score, wave and ticks, with the same score and
// player place after every tick of every wave and the same field at every wave's end (the checks
// each loop of a recording carries); a replay that departs from its recording says so and where.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/wait.h>

#include "creatures/Wasp.h"
#include "gameplay/Roster.h"
#include "platform/QuitSignal.h"
#include "platform/TickClock.h"
#include "recording/GameRecorder.h"
#include "recording/GameReplay.h"
#include "recording/RecordingCodec.h"
#include "recording/RecordingSeam.h"
#include "recording/ReplayingSeam.h"
#include "savedata/ScoreFile.h"
#include "savedata/SettingsFile.h"
#include "screens/AboutScreens.h"
#include "tests/replay/ReplayFixture.h"
#include "tests/soak/SoakGame.h"

namespace {

using ReplayTest = ReplayFixture;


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

// Replays a recording in a new run of this test program, where nothing of this run's games is left:
// true when it replays to its stored score; what the new run said goes to `said`.
bool replaysInAFreshProgram(const TempDir& dir, const std::vector<unsigned char>& recording, std::string& said)
{
    const std::string path = dir.path() + "/fresh.rec";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(recording.data()), std::streamsize(recording.size()));
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "SCOLO_REPLAY_FILE='" + path + "' '" + self +
                                "' --gtest_also_run_disabled_tests "
                                "--gtest_filter=ReplayTest.DISABLED_ReplaysTheFileItIsGiven 2>&1";
    std::FILE* run = popen(command.c_str(), "r");
    if (!run) return false;
    char line[512];
    while (std::fgets(line, sizeof line, run)) said += line;
    int status = pclose(run);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The new run's side of replaysInAFreshProgram.
TEST_F(ReplayTest, DISABLED_ReplaysTheFileItIsGiven)
{
    const char* path = std::getenv("SCOLO_REPLAY_FILE");
    ASSERT_NE(path, nullptr);
    ReplayOutcome out = replay(readBytes(path));
    EXPECT_TRUE(out.matches) << out.problem;
}

// The pause's music fades over to the volume set and back a tick a level, so its end lasts as long
// as the volume the game began with: a game recorded at any volume, with pauses left after the fade
// has gone a long way, replays at any setting and in a new run (which reads no settings).
TEST_F(ReplayTest, GamesAtAnyMusicVolumeWithPausesResumedSlowlyReplayAtAnySetting)
{
    for (int volume : {0, 64, 192, 255}) {
        SCOPED_TRACE("recorded at music volume " + std::to_string(volume));
        currentSettings().musicVolume = volume;
        std::vector<unsigned char> recording = playGame(300 + unsigned(volume), 60L * 1000);
        GameReplay tape;
        std::string problem;
        ASSERT_TRUE(tape.load(recording, problem)) << problem;
        int longestFadeBack = 0;
        for (const GameReplay::Loop& loop : tape.loops())
            if (loop.kind == RecordSeam::Resume) longestFadeBack = std::max(longestFadeBack, loop.ticks);
        if (volume > 0) {
            EXPECT_GT(longestFadeBack, 150);
        }
        for (int setting : {volume, 128, 0, 255}) {
            currentSettings().musicVolume = setting;
            ReplayOutcome out = replay(recording);
            EXPECT_TRUE(out.matches) << "replayed at music volume " << setting << ": " << out.problem;
        }
        if (volume == 64) {
            std::string said;
            EXPECT_TRUE(replaysInAFreshProgram(dir, recording, said)) << said;
        }
    }
    currentSettings().musicVolume = 128;
}

// The wasp's entries so far set its waits, and the program keeps them from game to game: a game
// beyond wave 9 replays as often as asked, after other games that met the wasp, and in a new run;
// the replays leave the program's own count as it was.
TEST_F(ReplayTest, GamesBeyondWaveNineReplayTwiceInOneProgramAndInAFreshOne)
{
    std::vector<unsigned char> first = playGame(WaveNineSeed, 30L * 60 * 1000);
    ASSERT_GE(game.progress.wave, 9) << "the hand no longer reaches the wasp";
    const int afterFirst = game.roster->wasp().entries;
    EXPECT_GE(afterFirst, 0);
    // The same hand again meets a wasp that has come before.
    std::vector<unsigned char> second = playGame(WaveNineSeed, 30L * 60 * 1000);
    ASSERT_GE(game.progress.wave, 9);
    const int own = game.roster->wasp().entries;
    EXPECT_GT(own, afterFirst);
    for (const std::vector<unsigned char>* recording : {&first, &second, &first, &second}) {
        ReplayOutcome out = replay(*recording);
        EXPECT_TRUE(out.matches) << out.problem;
        EXPECT_GE(out.wave, 9);
        EXPECT_EQ(game.roster->wasp().entries, own);
    }
    std::string said;
    EXPECT_TRUE(replaysInAFreshProgram(dir, second, said)) << said;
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
    for (int value : {game.progress.score, game.progress.lives, game.progress.wave}) standing = RecordingCodec::fold(standing, std::uint32_t(value));
    GameRecorder recorder;
    recorder.openLoop(RecordSeam::Game);
    recorder.closeLoop(0, 0, standing);
    recorder.openLoop(RecordSeam::Pause);
    recorder.closeLoop(12, 0, standing);  // one pass of 12 ticks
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
    ReplayingSeam seam(game.seamPlace, tape, true);
    const GameProgress& progress = game.progress;
    seam.checkGame([&progress](std::uint32_t check) { return progress.fold(check); });
    seam.beginLoop(RecordSeam::Pause);
    int ticks = seam.passTicks();
    running = false;
    clock.join();
    EXPECT_EQ(ticks, 12);
    EXPECT_TRUE(seam.stop()) << seam.problem();
}

// A wave's check is marked after every MarkTicks of its ticks: a replay whose game leaves its
// recording early in a long wave stops at the next mark, not at the wave's recorded end.
TEST_F(ReplayTest, AWaveThatLeavesItsRecordingStopsAtItsNextCheckMark)
{
    const int waveTicks = 197000;  // three marks
    // A wave of passes of 1000 ticks whose state after tick `differAt` differs from the recorded one.
    auto runWave = [&](RecordSeam& seam, int differAt) {
        seam.beginLoop(RecordSeam::Wave);
        int run = 0;
        while (run < waveTicks && seam.problem().empty()) {
            int n = seam.passTicks();
            if (n == 0) break;
            for (; n > 0 && seam.problem().empty(); --n, ++run) {
                seam.tickBegins();
                seam.tickEnds(run >= differAt ? 1u : 0u);
            }
        }
        return run;
    };
    GameRecorder recorder;
    {
        RecordingSeam seam(game.seamPlace, recorder);
        seam.script([] { return 1000; });
        EXPECT_EQ(runWave(seam, waveTicks), waveTicks);
        seam.stop();
    }
    GameReplay tape;
    std::string problem;
    ASSERT_TRUE(tape.load(recorder.finish(game.progress.score, game.progress.wave, GameRecorder::Quit), problem)) << problem;
    ASSERT_EQ(tape.loops().back().marks.size(), 3u);
    {
        ReplayingSeam seam(game.seamPlace, tape, false);
        EXPECT_EQ(runWave(seam, waveTicks), waveTicks);
        EXPECT_TRUE(seam.stop()) << seam.problem();
    }
    ReplayingSeam seam(game.seamPlace, tape, false);
    EXPECT_EQ(runWave(seam, 70000), 2 * RecordingCodec::MarkTicks);
    EXPECT_FALSE(seam.stop());
    EXPECT_NE(seam.problem().find("differs at tick 131072"), std::string::npos) << seam.problem();
}

// replaygame on score tables: an entry must replay to the table's own score and wave; an entry whose
// wave differs, one kept without its recording and a damaged table are each reported as such, with
// their exit codes.
TEST_F(ReplayTest, ReplaygameHoldsEachEntryToItsScoreAndWaveAndGivesATablesOwnReason)
{
#ifndef REPLAYGAME
    GTEST_SKIP() << "replaygame is built in the normal build only";
#else
    GameReplay tape;
    std::string problem;
    const std::vector<unsigned char> kept = readBytes(FixtureFile);
    ASSERT_TRUE(tape.load(kept, problem)) << problem;
    auto tableOf = [&](int wave, bool withRecording) {
        ScoreTable table;
        ScoreEntry e;
        e.name = "KEPT";
        e.score = tape.score;
        e.wave = wave;
        e.date = 1700000000;
        if (withRecording) e.recording = kept;
        table.insert(e);
        return ScoreFile::encode(table);
    };
    std::vector<unsigned char> damaged = tableOf(tape.wave, true);
    damaged[damaged.size() / 2] ^= 0x40;
    struct Case {
        const char* what;
        std::vector<unsigned char> file;
        int exitCode;
        const char* says;
    };
    for (const Case& c : {Case{"a whole table", tableOf(tape.wave, true), 0, "OK: replays"},
                          Case{"another wave", tableOf(tape.wave + 1, true), 1, "to the table's score"},
                          Case{"no recording", tableOf(tape.wave, false), 1, "no recording kept"},
                          Case{"a damaged table", damaged, 2, "NOT A WHOLE SCORE TABLE: its checksum"}}) {
        const std::string path = dir.path() + "/scores.bin";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.file.data()), std::streamsize(c.file.size()));
        std::FILE* run = popen((std::string("'") + REPLAYGAME + "' '" + path + "' 2>&1").c_str(), "r");
        ASSERT_NE(run, nullptr);
        std::string said;
        char line[512];
        while (std::fgets(line, sizeof line, run)) said += line;
        int status = pclose(run);
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.what << ": " << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << c.what << ": " << said;
    }
    // Games at once: with -j the table's entries and a recording file are replayed on threads of
    // their own, each to its own result, and reported in the files' order.
    ScoreTable table;
    for (const char* name : {"ANN", "BOB", "CY"}) {
        ScoreEntry e;
        e.name = name;
        e.score = tape.score;
        e.wave = tape.wave;
        e.date = 1700000000;
        e.recording = kept;
        table.insert(e);
    }
    const std::string tablePath = dir.path() + "/three.bin";
    const std::vector<unsigned char> tableBytes = ScoreFile::encode(table);
    std::ofstream(tablePath, std::ios::binary)
        .write(reinterpret_cast<const char*>(tableBytes.data()), std::streamsize(tableBytes.size()));
    std::FILE* run =
        popen((std::string("'") + REPLAYGAME + "' -j 3 '" + tablePath + "' '" + FixtureFile + "' 2>&1").c_str(), "r");
    ASSERT_NE(run, nullptr);
    std::string said;
    char line[512];
    while (std::fgets(line, sizeof line, run)) said += line;
    EXPECT_EQ(WEXITSTATUS(pclose(run)), 0) << said;
    std::size_t at = 0;
    for (std::string name : {"[ANN]: OK", "[BOB]: OK", "[CY]: OK", "short-game.rec: OK", "4 replays on 3 threads"}) {
        std::size_t found = said.find(name, at);
        EXPECT_NE(found, std::string::npos) << name << " in order in: " << said;
        if (found != std::string::npos) at = found;
    }
#endif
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
