// Whole waves of the real game objects with scripted input and no window: simulated ticks per
// second against the 1000 of real time, the most expensive single tick of a wave, and the cost of
// composing one frame into the back buffer. Waves 5 and 21 bring the spider, dragonfly and slug.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "field/MushroomField.h"
#include "gameplay/GameObjects.h"
#include "gameplay/GameRun.h"
#include "gameplay/HeadlessStart.h"
#include "gameplay/Roster.h"
#include "gameplay/WaveLoop.h"
#include "recording/LiveSeam.h"
#include "pede/PedeSwarm.h"
#include "platform/BackBuffer.h"
#include "sprites/KaboomList.h"
#include "player/Player.h"
#include "text/TextFx.h"

namespace {

// Headless Allegro and the game's objects, built once in the game folder.
GameObjects* game()
{
    static GameObjects* objects = [] {
        auto* g = new GameObjects();
        if (!HeadlessStart::begin(*g, GAME_DIR, "benchmarks")) std::abort();
        return g;
    }();
    return objects;
}

// The pointer sweeps the player's zone back and forth, as a hand does (no jumps), and the fire
// button is held: a busy, scripted player.
void scriptInput(int tick)
{
    int x = (tick / 3) % 1160;
    x = 20 + (x < 580 ? x : 1159 - x);
    mouse_pos = (x << 16) | (380 + (tick / 50) % 40);
    mouse_b = 1;
}

// The same field and the same random sequence on every run, so runs can be compared.
void startWave(GameObjects& g, int wave, WaveLoop& loop)
{
    g.progress.wave = wave;
    g.field->testSeed = 7u;
    LiveSeam seam;
    GameRun::setUpWave(g, seam);
    loop.begin();
}

void BM_PlayWaves(benchmark::State& state)
{
    GameObjects& g = *game();
    const int wave = static_cast<int>(state.range(0));
    long ticks = 0;
    for (auto _ : state) {
        LiveSeam seam;
        WaveLoop loop(g, seam);
        startWave(g, wave, loop);
        for (int t = 0; t < 60000 && loop.result == Playing; ++t, ++ticks) {
            scriptInput(t);
            loop.tick();
        }
        g.text->clear();
    }
    state.counters["sim_ticks_per_s"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(ticks / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayWaves)->Arg(1)->Arg(5)->Arg(21)->Unit(benchmark::kMillisecond);

double threadSeconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// Every tick of a wave timed on its own, the same wave run three times: a tick's cost is its
// cheapest of the three runs (the machine is shared, so single slow ticks are often someone else's
// work); worst_tick_us is the dearest tick by that measure, worst_raw_us the dearest single timing.
void BM_WorstTick(benchmark::State& state)
{
    GameObjects& g = *game();
    const int wave = static_cast<int>(state.range(0));
    std::vector<double> cost;
    double raw = 0;
    long ticks = 0;
    for (auto _ : state) {
        LiveSeam seam;
        WaveLoop loop(g, seam);
        startWave(g, wave, loop);
        for (int t = 0; t < 60000 && loop.result == Playing; ++t, ++ticks) {
            scriptInput(t);
            double start = threadSeconds();
            loop.tick();
            double spent = threadSeconds() - start;
            raw = std::max(raw, spent);
            if (static_cast<int>(cost.size()) <= t) cost.push_back(spent);
            cost[t] = std::min(cost[t], spent);
        }
        g.text->clear();
    }
    auto worst = std::max_element(cost.begin(), cost.end());
    state.counters["worst_tick_us"] = *worst * 1e6;
    state.counters["worst_at_tick"] = static_cast<double>(worst - cost.begin());
    state.counters["worst_raw_us"] = raw * 1e6;
    state.counters["ticks"] = static_cast<double>(ticks);
}
BENCHMARK(BM_WorstTick)->Arg(5)->Arg(21)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ComposeFrame(benchmark::State& state)
{
    GameObjects& g = *game();
    LiveSeam seam;
    WaveLoop loop(g, seam);
    startWave(g, 21, loop);
    for (int t = 0; t < 3000; ++t) {
        scriptInput(t);
        loop.tick();
    }
    for (auto _ : state) loop.drawFrame(backBuffer());
}
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMicrosecond);

// A game three seconds into wave 21 (every chain and creature about): copied whole, as a snapshot,
// and put back into created objects. bytes: what the copy holds (the objects, their lists and
// chains), pictures excluded: they are shared.
long snapshotBytes(const GameObjects& g)
{
    long bytes = sizeof g + sizeof *g.field + sizeof *g.player + sizeof *g.swarm + sizeof *g.bullet +
                 sizeof *g.roster + sizeof *g.text + sizeof *g.kabooms;
    bytes += static_cast<long>(g.field->cells.size() * sizeof g.field->cells[0]);
    for (const PedeChain& c : g.swarm->chains) {
        bytes += sizeof c;
        for (const PedeSegment& seg : c.segments) bytes += sizeof seg + static_cast<long>(seg.path.size() * sizeof seg.path[0]);
    }
    return bytes;
}

void playInto(GameObjects& g, WaveLoop& loop)
{
    startWave(g, 21, loop);
    for (int t = 0; t < 3000; ++t) {
        scriptInput(t);
        loop.tick();
    }
}

void BM_Snapshot(benchmark::State& state)
{
    GameObjects& g = *game();
    LiveSeam seam;
    WaveLoop loop(g, seam);
    playInto(g, loop);
    for (auto _ : state) {
        GameObjects snapshot(g);
        benchmark::DoNotOptimize(snapshot.progress.score);
    }
    state.counters["bytes"] = static_cast<double>(snapshotBytes(g));
    g.text->clear();
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMicrosecond);

void BM_Restore(benchmark::State& state)
{
    GameObjects& g = *game();
    LiveSeam seam;
    WaveLoop loop(g, seam);
    playInto(g, loop);
    const GameObjects snapshot(g);
    for (auto _ : state) {
        g = snapshot;
        benchmark::DoNotOptimize(g.progress.score);
    }
    state.counters["bytes"] = static_cast<double>(snapshotBytes(g));
    g.text->clear();
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMicrosecond);

} // namespace
