// Whole waves of the real game objects with scripted input and no window: simulated ticks per
// second against the 1000 of real time, and the cost of composing one frame into the back buffer.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "field/MushroomField.h"
#include "pede/PedeSwarm.h"
#include "player/Player.h"
#include "shell/GameObjects.h"
#include "shell/Globals.h"
#include "shell/StateMachine.h"
#include "shell/WaveLoop.h"
#include "text/TextFx.h"

namespace {

// Headless Allegro and the game's objects, built once in the game folder.
GameObjects* game()
{
    static GameObjects* objects = [] {
        if (!system_driver) install_allegro(SYSTEM_NONE, &errno, atexit);
        set_color_depth(32);
        if (chdir(GAME_DIR) != 0) std::abort();
        GrassPicture = load_bitmap("grass.pcx", nullptr);
        AlphaFont = TextFx::buildAlphaFont("tahoma.pcx", makecol(200, 200, 200));
        BackBuffer = create_bitmap(640, 480);
        auto* g = new GameObjects();
        g->create();
        return g;
    }();
    return objects;
}

// The pointer sweeps the player's zone and the fire button is held: a busy, scripted player.
void scriptInput(int tick)
{
    int x = 20 + (tick / 3) % 580;
    mouse_pos = (x << 16) | (380 + (tick / 50) % 40);
    mouse_b = 1;
}

void startWave(GameObjects& g, int wave, WaveLoop& loop)
{
    WaveNumber = wave;
    setUpWave(g);
    loop.begin();
}

void BM_PlayWaves(benchmark::State& state)
{
    GameObjects& g = *game();
    const int wave = static_cast<int>(state.range(0));
    long ticks = 0;
    for (auto _ : state) {
        WaveLoop loop(g);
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
BENCHMARK(BM_PlayWaves)->Arg(1)->Arg(21)->Unit(benchmark::kMillisecond);

void BM_ComposeFrame(benchmark::State& state)
{
    GameObjects& g = *game();
    WaveLoop loop(g);
    startWave(g, 21, loop);
    for (int t = 0; t < 3000; ++t) {
        scriptInput(t);
        loop.tick();
    }
    for (auto _ : state) loop.drawFrame(BackBuffer);
}
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMicrosecond);

} // namespace
