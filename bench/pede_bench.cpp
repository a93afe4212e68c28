// Benchmarks of the centipede swarm: one tick of PedeSwarm::update and PedeSwarm::shotPoints for
// the largest wave (7 chains of 13 segments) on a field of 300 cells, beside the 1 ms tick budget.
#include <benchmark/benchmark.h>

#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "bench/BenchSupport.h"
#include "core/GameRandom.h"
#include "field/MushroomField.h"
#include "pede/PedeSwarm.h"
#include "sprites/Bullet.h"

namespace {

const double TickBudgetNs = 1e6;

void writeOpaque(const char* name, int w, int h)
{
    BITMAP* bmp = create_bitmap(w, h);
    clear_to_color(bmp, makecol(90, 190, 60));
    save_pcx(name, bmp, nullptr);
    destroy_bitmap(bmp);
}

// Opaque stand-ins for every picture the swarm, the field and the bullet load.
void writeStandIns()
{
    const struct {
        const char* name;
        int w, h;
    } pictures[] = {{"mushroom.pcx", 80, 16},    {"stone.pcx", 16, 16},         {"deadly.pcx", 16, 16},
                    {"mushKaboom.pcx", 181, 20}, {"poisonKaboom.pcx", 601, 41}, {"deadlykaboom.pcx", 128, 8},
                    {"pedeHead.pcx", 64, 16},    {"pedeBody.pcx", 128, 64},     {"bullet.pcx", 4, 10}};
    for (const auto& p : pictures) writeOpaque(p.name, p.w, p.h);
}

bool gameHas(const std::string& game, const char* name)
{
    return access((game + "/" + name).c_str(), R_OK) == 0;
}

// The swarm, field and bullet of one tick, built from the game's own pictures when they are built.
struct Scene {
    MushroomField* field = nullptr;
    PedeSwarm* swarm = nullptr;
    Bullet* bullet = nullptr;

    bool build()
    {
        char old[4096];
        if (!getcwd(old, sizeof old)) return false;
        const std::string game = GAME_DIR;
        const bool built = gameHas(game, "pedeHead.pcx") && gameHas(game, "pedeBody.pcx") &&
                           gameHas(game, "mushroom.pcx") && gameHas(game, "poisonKaboom.pcx") &&
                           gameHas(game, "deadlykaboom.pcx") && gameHas(game, "bullet.pcx");
        char tmpl[] = "/tmp/scolo-bench-XXXXXX";
        const char* dir = built ? game.c_str() : mkdtemp(tmpl);
        if (!dir || chdir(dir) != 0) return false;
        if (!built) writeStandIns();
        field = new MushroomField;
        swarm = new PedeSwarm;
        bullet = new Bullet;
        if (chdir(old) != 0) std::perror("chdir");

        field->testSeed = 1u;
        GameRandom random;
        field->startWave(50, random, field->wantedSeed());
        for (int i = 0; field->cells.size() < 300; ++i) field->plant((i * 37) % 640, (i * 53) % 400, Mushroom);
        swarm->startWave(21);
        // A bullet low in the status bar, where no chain reaches: every shot test is a miss.
        bullet->fire(5, 478);
        return true;
    }

    ~Scene()
    {
        delete bullet;
        delete swarm;
        delete field;
    }
};

// One tick: update and the shot test; with everyStep, every chain is due, the costliest tick.
void runTicks(benchmark::State& state, bool everyStep)
{
    startAllegro();
    Scene scene;
    if (!scene.build()) {
        state.SkipWithError("cannot prepare the pictures");
        return;
    }
    long ticks = 0;
    const double start = cpuNow();
    for (auto _ : state) {
        if (everyStep)
            for (PedeChain& c : scene.swarm->chains) c.countdown = 1;
        benchmark::DoNotOptimize(scene.swarm->update(*scene.field));
        benchmark::DoNotOptimize(scene.swarm->shotPoints(*scene.bullet, *scene.field));
        ++ticks;
    }
    const double ns = (cpuNow() - start) / static_cast<double>(ticks);
    state.SetItemsProcessed(ticks);
    state.counters["ns_per_tick"] = ns;
    state.counters["pct_of_1ms"] = 100.0 * ns / TickBudgetNs;
    state.counters["chains"] = static_cast<double>(scene.swarm->chains.size());
    state.counters["cells"] = static_cast<double>(scene.field->cells.size());
    if (!scene.bullet->inFlight()) state.SkipWithError("the bullet hit something: the scene is not all misses");
}

// Every chain steps on every tick (as if angry at the fastest rate and more).
void BM_SwarmTickAllChainsStep(benchmark::State& state)
{
    runTicks(state, true);
}
BENCHMARK(BM_SwarmTickAllChainsStep);

// Ticks with the chains' own countdowns (a step every 6 ticks, 3 once angry).
void BM_SwarmTickOwnRhythm(benchmark::State& state)
{
    runTicks(state, false);
}
BENCHMARK(BM_SwarmTickOwnRhythm);

} // namespace
