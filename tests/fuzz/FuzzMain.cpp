// fuzz_replay: a mutation fuzzer of recorded games and score tables. Its corpus is the game's own:
// the kept short game (a first-version recording), a game played here by the soak's hand at
// another music volume, and a table holding both. Each case is a mutated copy, replayed in a child
// process as replaygame replays it (a table's every entry); a crash, a sanitizer report, a case
// running past its time or growing past its memory is a finding, kept in the findings folder.
//
// Usage: fuzz_replay [--seconds N] [--seed S] [--case-seconds N] [--memory-mb N] [--findings DIR]
//   defaults: 60 s in all, a seed from the clock, 30 s and 400 MB a case, ./fuzz-findings.
// Exit code 0 when there is no finding, 1 when there is one, 2 when it cannot start.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "savedata/SettingsFile.h"
#include "tests/fuzz/CaseRunner.h"
#include "tests/fuzz/RecordingMutator.h"
#include "tests/soak/SoakGame.h"

namespace {

using Bytes = std::vector<unsigned char>;

struct Options {
    double seconds = 60;
    unsigned seed = unsigned(std::time(nullptr));
    double caseSeconds = 30;
    long memoryMb = 400;
    std::string findings = "fuzz-findings";
};

Options readOptions(int argc, char** argv)
{
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--seconds") o.seconds = std::atof(value);
        if (name == "--seed") o.seed = unsigned(std::strtoul(value, nullptr, 10));
        if (name == "--case-seconds") o.caseSeconds = std::atof(value);
        if (name == "--memory-mb") o.memoryMb = std::atol(value);
        if (name == "--findings") o.findings = value;
    }
    return o;
}

Bytes readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ScoreEntry entryFor(const std::string& name, const Bytes& recording)
{
    GameReplay replay;
    std::string problem;
    ScoreEntry e;
    e.name = name;
    if (replay.load(recording, problem)) {
        e.score = replay.score;
        e.wave = replay.wave;
    }
    e.date = 1700000000;
    e.recording = recording;
    return e;
}

// The fixture, a game played here at music volume 64, and a table of both.
std::vector<Bytes> makeCorpus(GameObjects& game)
{
    std::vector<Bytes> corpus;
    corpus.push_back(readBytes(REPLAY_FIXTURES "/short-game.rec"));
    const int volume = currentSettings().musicVolume;
    currentSettings().musicVolume = 64;
    {
        SoakGame player(game, 4242);
        corpus.push_back(player.play(40L * 1000));
    }
    currentSettings().musicVolume = volume;
    ScoreTable table;
    table.insert(entryFor("KEPT", corpus[0]));
    table.insert(entryFor("PLAYED", corpus[1]));
    corpus.push_back(ScoreFile::encode(table));
    return corpus;
}

// A table of the same entries with their recordings (some of them) damaged.
Bytes damagedTable(const Bytes& tableBytes, const std::vector<Bytes>& corpus, RecordingMutator& mutator)
{
    ScoreTable table, damaged;
    std::string problem;
    ScoreFile::decode(tableBytes, table, problem);
    for (ScoreEntry e : table.entries()) {
        if (mutator.below(2)) {
            e.recording = mutator.mutate(e.recording, corpus);
            mutator.resealRecording(e.recording);
        }
        if (mutator.below(8) == 0) e.wave = 1 + mutator.below(20);
        if (e.recording.size() > ScoreTable::MaxRecording) e.recording.clear();
        damaged.append(e);
    }
    Bytes out = ScoreFile::encode(damaged);
    if (mutator.below(3) == 0) {
        out = mutator.mutate(out, corpus);
        mutator.resealTable(out);
    }
    return out;
}

// What replaygame does with a file: a table's every entry replayed, or the recording.
int replayAsTheToolDoes(GameObjects& game, const Bytes& bytes)
{
    ScoreTable table;
    std::string problem;
    if (ScoreFile::decode(bytes, table, problem)) {
        for (const ScoreEntry& e : table.entries())
            if (!e.recording.empty()) ReplayRun::play(game, e.recording, false);
        return CaseRunner::FirstNote + 1;
    }
    if (ScoreFile::looksLikeTable(bytes)) return 0;
    ReplayOutcome out = ReplayRun::play(game, bytes, false);
    return out.loaded ? CaseRunner::FirstNote : 0;
}

void keepFinding(const Options& o, int number, const Bytes& bytes, const CaseRunner::Result& r)
{
    std::filesystem::create_directories(o.findings);
    std::string path = o.findings + "/finding-" + std::to_string(o.seed) + "-" + std::to_string(number) + ".bin";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::printf("FINDING: %s (%zu bytes): %s\n", path.c_str(), bytes.size(), r.what.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    Options o = readOptions(argc, argv);
    o.findings = std::filesystem::absolute(o.findings).string();
    GameObjects game;
    if (!HeadlessStart::begin(game, GAME_DIR, "fuzz_replay")) return 2;
    std::vector<Bytes> corpus = makeCorpus(game);
    if (corpus[0].empty()) {
        std::fprintf(stderr, "fuzz_replay: no fixture at %s\n", REPLAY_FIXTURES);
        return 2;
    }
    std::printf("fuzz_replay: seed %u, %.0f s; corpus of %zu, %zu and %zu bytes\n", o.seed, o.seconds,
                corpus[0].size(), corpus[1].size(), corpus[2].size());
    RecordingMutator mutator(o.seed);
    CaseRunner runner(o.caseSeconds, o.memoryMb * 1024);
    const auto begun = std::chrono::steady_clock::now();
    int cases = 0, replayed = 0, tables = 0, findings = 0;
    double slowest = 0;
    long mostKb = 0;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count() < o.seconds) {
        const std::size_t pick = std::size_t(mutator.below(int(corpus.size())));
        Bytes bytes;
        if (ScoreFile::looksLikeTable(corpus[pick])) {
            bytes = damagedTable(corpus[pick], corpus, mutator);
        } else {
            bytes = mutator.mutate(corpus[pick], corpus);
            mutator.resealRecording(bytes);
        }
        CaseRunner::Result r = runner.run([&] { return replayAsTheToolDoes(game, bytes); });
        ++cases;
        replayed += r.note == CaseRunner::FirstNote;
        tables += r.note == CaseRunner::FirstNote + 1;
        slowest = std::max(slowest, r.seconds);
        mostKb = std::max(mostKb, r.grownKb);
        if (r.ending != CaseRunner::Clean) keepFinding(o, ++findings, bytes, r);
    }
    std::printf("fuzz_replay: %d cases (%d recordings loaded and replayed, %d whole tables), slowest %.2f s, "
                "most memory grown %ld MB, %d findings\n",
                cases, replayed, tables, slowest, mostKb / 1024, findings);
    game.destroy();
    return findings == 0 ? 0 : 1;
}
