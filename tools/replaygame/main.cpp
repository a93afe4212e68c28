// replaygame: replays recorded games headless, with the real game objects, as fast as it can, and
// prints each one's final score, wave and ticks, saying clearly when a recording does not replay to
// the score stored with it.
//
// Usage: replaygame FILE...
//   FILE  a recorded game, or a score table (scores.bin): each entry's recording is replayed
//         and must end with the entry's score and wave (an entry kept without its recording
//         cannot be, and counts as one that does not replay)
// Exit code: 0 when every recording replays to its stored result, 1 when one does not, 2 when a
// file cannot be read or is neither a recording nor a whole score table (with the reason).
//        replaygame --put TABLE NAME RECORDING
// puts a recorded game into a score table (created when missing) under NAME, with its score and
// wave, so that the game's attract mode can show it.
#include <allegro.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gameplay/GameObjects.h"
#include "gameplay/HeadlessStart.h"
#include "gameplay/ReplayRun.h"
#include "platform/Assets.h"
#include "recording/GameReplay.h"
#include "savedata/ScoreFile.h"

namespace {

// Reads a whole file no larger than a score table can be (a recording is smaller still).
bool readFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& problem)
{
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        problem = "cannot read it";
        return false;
    }
    if (size > ScoreFile::maxFileSize()) {
        problem = "it is larger than any recording or score table";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot open it";
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad() || bytes.size() > ScoreFile::maxFileSize()) {
        problem = "cannot read it whole";
        return false;
    }
    return true;
}

double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// Replays one file; 0 when it matched, 1 when it did not, 2 when it is no recording.
int replayOne(GameObjects& game, const std::string& path, const std::vector<unsigned char>& bytes,
              ReplayOutcome* outcome = nullptr)
{
    double begun = cpuSeconds();
    ReplayOutcome out = ReplayRun::play(game, bytes, false);
    double cpu = cpuSeconds() - begun;
    if (outcome) *outcome = out;
    if (!out.loaded) {
        std::printf("%s: NOT A RECORDING: %s\n", path.c_str(), out.problem.c_str());
        return 2;
    }
    std::printf("%s: %zu bytes; recorded: score %d, wave %d, %ld ticks (%.1f minutes)\n", path.c_str(), bytes.size(),
                out.recordedScore, out.recordedWave, out.recordedTicks, out.recordedTicks / 60000.0);
    std::printf("%s: replayed: score %d, wave %d, %ld ticks in %.2f s CPU (%.0f ticks per CPU second)\n",
                path.c_str(), out.score, out.wave, out.ticks, cpu, cpu > 0 ? out.ticks / cpu : 0.0);
    if (out.matches) {
        std::printf("%s: OK: replays to its stored score %d\n", path.c_str(), out.recordedScore);
        return 0;
    }
    std::printf("%s: DOES NOT REPLAY to its stored score %d: %s\n", path.c_str(), out.recordedScore,
                out.problem.c_str());
    return 1;
}

// Replays every entry of a score table; each must end with the entry's own score.
int replayTable(GameObjects& game, const std::string& path, const ScoreTable& table)
{
    int worst = 0;
    for (const ScoreEntry& e : table.entries()) {
        std::string name = path + " [" + (e.name.empty() ? "-" : e.name) + "]";
        if (e.recording.empty()) {
            std::printf("%s: DOES NOT REPLAY: no recording kept with the entry\n", name.c_str());
            worst = std::max(worst, 1);
            continue;
        }
        ReplayOutcome out;
        int r = replayOne(game, name, e.recording, &out);
        if (r == 0 && (out.score != e.score || out.wave != e.wave)) {
            std::printf("%s: DOES NOT REPLAY to the table's score %d and wave %d (it ends with score %d, wave %d)\n",
                        name.c_str(), e.score, e.wave, out.score, out.wave);
            r = 1;
        }
        if (r > worst) worst = r;
    }
    return worst;
}

int putIntoTable(const char* tablePath, const char* name, const char* recordingPath)
{
    std::vector<unsigned char> bytes;
    GameReplay replay;
    std::string problem;
    if (!readFile(recordingPath, bytes, problem) || !replay.load(bytes, problem)) {
        std::fprintf(stderr, "replaygame: %s is not a recorded game: %s\n", recordingPath, problem.c_str());
        return 2;
    }
    ScoreFile::Loaded loaded = ScoreFile::load(tablePath);
    ScoreEntry entry;
    entry.name = name;
    entry.score = replay.score;
    entry.wave = replay.wave;
    entry.date = std::time(nullptr);
    entry.recording = bytes;
    if (loaded.table.insert(entry) < 0 || !ScoreFile::saveMerged(tablePath, loaded.table)) {
        std::fprintf(stderr, "replaygame: the game did not go into %s\n", tablePath);
        return 2;
    }
    std::printf("%s: %s's game put in, score %d, wave %d\n", tablePath, name, replay.score, replay.wave);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--put") return putIntoTable(argv[2], argv[3], argv[4]);
    if (argc < 2) {
        std::fprintf(stderr, "usage: replaygame FILE...\n");
        return 2;
    }
    std::vector<std::vector<unsigned char>> files;
    for (int i = 1; i < argc; ++i) {
        files.emplace_back();
        std::string problem;
        if (!readFile(argv[i], files.back(), problem)) {
            std::fprintf(stderr, "replaygame: %s: %s\n", argv[i], problem.c_str());
            return 2;
        }
    }
    GameObjects game;
    if (!HeadlessStart::begin(game, GAME_DIR, "replaygame")) return 2;
    int worst = 0;
    for (int i = 1; i < argc; ++i) {
        ScoreTable table;
        std::string problem;
        const std::vector<unsigned char>& bytes = files[i - 1];
        int r = 0;
        if (ScoreFile::decode(bytes, table, problem)) {
            r = replayTable(game, argv[i], table);
        } else if (ScoreFile::looksLikeTable(bytes)) {
            std::printf("%s: NOT A WHOLE SCORE TABLE: %s\n", argv[i], problem.c_str());
            r = 2;
        } else {
            r = replayOne(game, argv[i], bytes);
        }
        if (r > worst) worst = r;
    }
    game.destroy();
    return worst;
}
