// Replay speed: a long recorded game (played headless by a soak hand through the game's own loops)
// replayed headless as fast as it goes, in simulated ticks per CPU second (the game itself needs
// 1000 a second); also the recording's size, in bytes and bytes per simulated minute; and several
// replays at once on threads.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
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

// Four replays of the long game, on one thread or on threads of their own (each game its own, as
// replaygame -j runs them), timed on the wall's clock: with two cores two threads should take
// little more than half the time of one.
void BM_ReplayOnThreads(benchmark::State& state)
{
    long recorded = 0;
    const std::vector<unsigned char>& recording = longRecording(recorded);
    const GameObjects& game = *replayGame();
    const int threads = static_cast<int>(state.range(0));
    const int games = 4;
    bool matched = true;
    for (auto _ : state) {
        std::atomic<int> next{0};
        std::atomic<bool> allMatch{true};
        auto work = [&] {
            while (next++ < games)
                if (!ReplayRun::play(game, recording, false).matches) allMatch = false;
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        for (std::thread& t : pool) t.join();
        matched = matched && allMatch;
    }
    if (!matched) state.SkipWithError("a replay did not replay to its stored result");
    state.counters["games"] = games;
    state.counters["game_minutes"] = recorded / 60000.0;
}
BENCHMARK(BM_ReplayOnThreads)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace
