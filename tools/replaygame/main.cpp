// replaygame: replays recorded games headless, with the real game objects, as fast as it can, and
// prints each one's final score, wave and ticks, saying clearly when a recording does not replay to
// the score stored with it.
//
// Usage: replaygame [-j N] FILE...
//   FILE  a recorded game, or a score table (scores.bin): each entry's recording is replayed
//         and must end with the entry's score and wave (an entry kept without its recording
//         cannot be, and counts as one that does not replay)
//   -j N  replays N games at once, each on a thread of its own and each a game of its own (the
//         report keeps the files' order)
// Exit code: 0 when every recording replays to its stored result, 1 when one does not, 2 when a
// file cannot be read or is neither a recording nor a whole score table (with the reason).
//        replaygame --put TABLE NAME RECORDING
// puts a recorded game into a score table (created when missing) under NAME, with its score and
// wave, so that the game's attract mode can show it.
#include <allegro.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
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

// One line of the report: a recording to replay (and, for a table's entry, the table's score and
// wave it must end with), or a file's own problem said as it is.
struct Job {
    std::string name;
    bool replayed = false;  // false: `said` is the whole report
    std::vector<unsigned char> recording;
    bool entry = false;
    int entryScore = 0;
    int entryWave = 0;
    std::string said;
    int code = 0;
    // Filled in by the replay.
    ReplayOutcome out;
    double cpu = 0;
};

double threadCpuSeconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The lines of one file: a table's entries, or the file as one recording.
void addJobs(const std::string& path, const std::vector<unsigned char>& bytes, std::vector<Job>& jobs)
{
    ScoreTable table;
    std::string problem;
    if (ScoreFile::decode(bytes, table, problem)) {
        for (const ScoreEntry& e : table.entries()) {
            Job job;
            job.name = path + " [" + (e.name.empty() ? "-" : e.name) + "]";
            job.entry = true;
            job.entryScore = e.score;
            job.entryWave = e.wave;
            if (e.recording.empty()) {
                job.said = job.name + ": DOES NOT REPLAY: no recording kept with the entry\n";
                job.code = 1;
            } else {
                job.replayed = true;
                job.recording = e.recording;
            }
            jobs.push_back(job);
        }
        return;
    }
    Job job;
    job.name = path;
    if (ScoreFile::looksLikeTable(bytes)) {
        job.said = path + ": NOT A WHOLE SCORE TABLE: " + problem + "\n";
        job.code = 2;
    } else {
        job.replayed = true;
        job.recording = bytes;
    }
    jobs.push_back(job);
}

void replay(const GameObjects& game, Job& job)
{
    double begun = threadCpuSeconds();
    job.out = ReplayRun::play(game, job.recording, false);
    job.cpu = threadCpuSeconds() - begun;
}

// Every job with a recording, on `threads` threads: each takes the next one left.
void replayAll(const GameObjects& game, std::vector<Job>& jobs, int threads)
{
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < jobs.size();)
            if (jobs[i].replayed) replay(game, jobs[i]);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
}

// Prints a job's lines; 0 when it replayed to its stored result, 1 when not, 2 when no recording.
int report(const Job& job)
{
    if (!job.replayed) {
        std::fputs(job.said.c_str(), stdout);
        return job.code;
    }
    const ReplayOutcome& out = job.out;
    const char* name = job.name.c_str();
    if (!out.loaded) {
        std::printf("%s: NOT A RECORDING: %s\n", name, out.problem.c_str());
        return 2;
    }
    std::printf("%s: %zu bytes; recorded: score %d, wave %d, %ld ticks (%.1f minutes)\n", name,
                job.recording.size(), out.recordedScore, out.recordedWave, out.recordedTicks,
                out.recordedTicks / 60000.0);
    std::printf("%s: replayed: score %d, wave %d, %ld ticks in %.2f s CPU (%.0f ticks per CPU second)\n", name,
                out.score, out.wave, out.ticks, job.cpu, job.cpu > 0 ? out.ticks / job.cpu : 0.0);
    if (!out.matches) {
        std::printf("%s: DOES NOT REPLAY to its stored score %d: %s\n", name, out.recordedScore, out.problem.c_str());
        return 1;
    }
    if (job.entry && (out.score != job.entryScore || out.wave != job.entryWave)) {
        std::printf("%s: DOES NOT REPLAY to the table's score %d and wave %d (it ends with score %d, wave %d)\n", name,
                    job.entryScore, job.entryWave, out.score, out.wave);
        return 1;
    }
    std::printf("%s: OK: replays to its stored score %d\n", name, out.recordedScore);
    return 0;
}

// "-j N" with N from 1 to 64; 0 when it is not that.
int threadCount(const char* text)
{
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && n >= 1 && n <= 64 ? int(n) : 0;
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
    int first = 1;
    int threads = 1;
    if (argc >= 3 && std::string(argv[1]) == "-j") {
        threads = threadCount(argv[2]);
        if (threads == 0) {
            std::fprintf(stderr, "replaygame: -j takes a number of threads from 1 to 64, not %s\n", argv[2]);
            return 2;
        }
        first = 3;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: replaygame [-j N] FILE...\n");
        return 2;
    }
    std::vector<std::vector<unsigned char>> files(std::size_t(argc - first));
    for (int i = first; i < argc; ++i) {
        std::string problem;
        if (!readFile(argv[i], files[std::size_t(i - first)], problem)) {
            std::fprintf(stderr, "replaygame: %s: %s\n", argv[i], problem.c_str());
            return 2;
        }
    }
    std::vector<Job> jobs;
    for (int i = first; i < argc; ++i) addJobs(argv[i], files[std::size_t(i - first)], jobs);
    GameObjects game;
    if (!HeadlessStart::begin(game, GAME_DIR, "replaygame")) return 2;
    const auto begun = std::chrono::steady_clock::now();
    replayAll(game, jobs, threads);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    int worst = 0;
    for (const Job& job : jobs) worst = std::max(worst, report(job));
    std::printf("replaygame: %zu replays on %d thread%s in %.2f s\n", jobs.size(), threads, threads == 1 ? "" : "s",
                wall);
    game.destroy();
    return worst;
}
