// Benchmarks of the collision test and the field query: PixelMask::overlaps beside a plain
// per-pixel test on the game's sprite sizes, and MushroomField::kindAt on a full field.
#include <benchmark/benchmark.h>

#include <allegro.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/GameRandom.h"
#include "field/MushroomField.h"
#include "sprites/PixelMask.h"

namespace {

// A sprite-like mask: an opaque ellipse filling the w x h frame, magenta corners.
PixelMask* ellipseMask(int w, int h)
{
    BITMAP* bmp = create_bitmap(w, h);
    clear_to_color(bmp, makecol(255, 0, 255));
    ellipsefill(bmp, (w - 1) / 2, (h - 1) / 2, (w - 1) / 2, (h - 1) / 2, makecol(40, 160, 60));
    PixelMask* mask = PixelMask::fromBitmap(bmp);
    destroy_bitmap(bmp);
    return mask;
}

bool bitAt(const PixelMask* m, int x, int y)
{
    return (m->words()[y + m->h * (x / 32)] >> (x % 32)) & 1u;
}

// The plain way: every pixel of the shared rectangle, one at a time.
bool perPixelOverlap(const PixelMask* a, const PixelMask* b, int dx, int dy)
{
    const int x0 = std::max(0, dx), x1 = std::min(a->w, dx + b->w);
    const int y0 = std::max(0, dy), y1 = std::min(a->h, dy + b->h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (bitAt(a, x, y) && bitAt(b, x - dx, y - dy)) return true;
    return false;
}

using OverlapTest = bool (*)(const PixelMask*, const PixelMask*, int, int);

// Every offset at which the two frames' rectangles meet, plus a margin of misses around them.
int sweep(OverlapTest test, const PixelMask* a, const PixelMask* b)
{
    int hits = 0;
    for (int dy = -b->h - 2; dy <= a->h + 1; ++dy)
        for (int dx = -b->w - 2; dx <= a->w + 1; ++dx) hits += test(a, b, dx, dy);
    return hits;
}

int sweepCalls(const PixelMask* a, const PixelMask* b)
{
    return (a->h + b->h + 4) * (a->w + b->w + 4);
}

// CPU nanoseconds per call of test, the best of a few runs of repeated sweeps.
double nsPerCall(OverlapTest test, const PixelMask* a, const PixelMask* b)
{
    const int rounds = 100;
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        const double start = cpuNow();
        int hits = 0;
        for (int r = 0; r < rounds; ++r) hits += sweep(test, a, b);
        benchmark::DoNotOptimize(hits);
        best = std::min(best, (cpuNow() - start) / (static_cast<double>(rounds) * sweepCalls(a, b)));
    }
    return best;
}

// Time per call of PixelMask::overlaps over a sweep; the counters set both tests side by side.
void BM_Overlaps(benchmark::State& state)
{
    startAllegro();
    PixelMask* a = ellipseMask(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    PixelMask* b = ellipseMask(static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
    for (auto _ : state) benchmark::DoNotOptimize(sweep(PixelMask::overlaps, a, b));
    state.SetItemsProcessed(state.iterations() * sweepCalls(a, b));
    if (sweep(PixelMask::overlaps, a, b) != sweep(perPixelOverlap, a, b))
        state.SkipWithError("the stripe test and the per-pixel test disagree");
    const double fast = nsPerCall(PixelMask::overlaps, a, b);
    const double plain = nsPerCall(perPixelOverlap, a, b);
    state.counters["stripes_ns"] = fast;
    state.counters["per_pixel_ns"] = plain;
    state.counters["speedup"] = plain / fast;
    PixelMask::destroy(a);
    PixelMask::destroy(b);
}
BENCHMARK(BM_Overlaps)
    ->ArgNames({"aw", "ah", "bw", "bh"})
    ->Args({24, 16, 16, 16})   // player against a field cell
    ->Args({16, 16, 4, 10})    // field cell against the bullet
    ->Args({16, 16, 16, 16})   // centipede head against a field cell
    ->Args({40, 40, 24, 16})   // poison cloud against the player
    ->Args({40, 40, 16, 16})   // poison cloud against a centipede segment
    ->Args({32, 24, 24, 16});  // spider against the player

// Writes the field's six pictures, fully opaque, into the working directory.
void writeFieldPictures()
{
    const struct {
        const char* name;
        int w, h;
    } pictures[] = {{"mushroom.pcx", 80, 16},       {"stone.pcx", 16, 16},          {"deadly.pcx", 16, 16},
                    {"mushKaboom.pcx", 181, 20},    {"poisonKaboom.pcx", 601, 41},  {"deadlykaboom.pcx", 128, 8}};
    for (const auto& p : pictures) {
        BITMAP* bmp = create_bitmap(p.w, p.h);
        clear_to_color(bmp, makecol(200, 150, 100));
        save_pcx(p.name, bmp, nullptr);
        destroy_bitmap(bmp);
    }
}

// A field built from the game's own pictures when they are built, else from opaque stand-ins.
MushroomField* makeField()
{
    char old[4096];
    if (!getcwd(old, sizeof old)) return nullptr;
    const std::string game = GAME_DIR;
    const bool built = access((game + "/mushroom.pcx").c_str(), R_OK) == 0 &&
                       access((game + "/poisonKaboom.pcx").c_str(), R_OK) == 0 &&
                       access((game + "/deadlykaboom.pcx").c_str(), R_OK) == 0;
    char tmpl[] = "/tmp/scolo-bench-XXXXXX";
    const char* dir = built ? game.c_str() : mkdtemp(tmpl);
    if (!dir || chdir(dir) != 0) return nullptr;
    if (!built) writeFieldPictures();
    MushroomField* field = new MushroomField;
    if (chdir(old) != 0) std::perror("chdir");
    return field;
}

// kindAt with a 16 x 16 head mask on a field of 300 cells, at places spread over the field.
void BM_KindAt300Cells(benchmark::State& state)
{
    startAllegro();
    MushroomField* field = makeField();
    if (!field) {
        state.SkipWithError("cannot prepare the field's pictures");
        return;
    }
    field->testSeed = 1u;
    GameRandom random;
    field->startWave(50, random, field->wantedSeed());
    for (int i = 0; static_cast<int>(field->cells.size()) < 300; ++i)
        field->plant((i * 37) % 640, (i * 53) % 400, Mushroom);
    PixelMask* head = ellipseMask(16, 16);
    std::vector<std::pair<int, int>> places;
    for (int i = 0; i < 1024; ++i) places.push_back({(i * 97) % 624, (i * 61) % 464});
    size_t next = 0;
    for (auto _ : state) {
        const auto& p = places[next++ & 1023];
        benchmark::DoNotOptimize(field->kindAt(*head, p.first, p.second));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["cells"] = static_cast<double>(field->cells.size());
    PixelMask::destroy(head);
    delete field;
}
BENCHMARK(BM_KindAt300Cells);

} // namespace
