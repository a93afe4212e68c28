// Replay speed: a long recorded game (played headless by a soak hand through the game's own loops)
// replayed headless as fast as it goes, in simulated ticks per CPU second (the game itself needs
// 1000 a second); also the recording's size, in bytes and bytes per simulated minute.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gameplay/GameObjects.h"
#include "gameplay/HeadlessStart.h"
#include "gameplay/ReplayRun.h"
#include "tests/soak/SoakGame.h"
#include "text/TextFx.h"

namespace {

// Headless Allegro, the game's pictures and fonts, and one set of the game's objects.
GameObjects* replayGame()
{
    static GameObjects* objects = [] {
        auto* g = new GameObjects();
        if (!HeadlessStart::begin(*g, GAME_DIR, "benchmarks")) std::abort();
        return g;
    }();
    return objects;
}

// The longest of a few games played for up to 20 simulated minutes each.
const std::vector<unsigned char>& longRecording(long& ticks)
{
    static long longest = 0;
    static std::vector<unsigned char> recording = [] {
        std::vector<unsigned char> best;
        for (unsigned seed = 1; seed <= 6 && longest < 15L * 60 * 1000; ++seed) {
            SoakGame player(*replayGame(), seed);
            std::vector<unsigned char> r = player.play(20L * 60 * 1000);
            if (player.ticks > longest) longest = player.ticks, best = r;
        }
        return best;
    }();
    ticks = longest;
    return recording;
}

void BM_ReplayLongGame(benchmark::State& state)
{
    long recorded = 0;
    const std::vector<unsigned char>& recording = longRecording(recorded);
    GameObjects& game = *replayGame();
    long ticks = 0;
    bool matched = true;
    for (auto _ : state) {
        ReplayOutcome out = ReplayRun::play(game, recording, false);
        matched = matched && out.matches;
        ticks += out.ticks;
    }
    if (!matched) state.SkipWithError("the recording did not replay to its stored result");
    state.counters["ticks_per_cpu_s"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
    state.counters["game_minutes"] = recorded / 60000.0;
    state.counters["recording_bytes"] = double(recording.size());
    state.counters["bytes_per_minute"] = recording.size() / (recorded / 60000.0);
}
BENCHMARK(BM_ReplayLongGame)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
