// Benchmarks of showing the 640 x 480 picture scaled: DisplayMode::scaleInto (pixels repeated,
// rows copied with memcpy) beside Allegro's stretch_blit, at 2x, 3x and 4x on 32-bit bitmaps.
#include <benchmark/benchmark.h>

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

#include "bench/BenchSupport.h"
#include "platform/DisplayMode.h"

namespace {

// A 640 x 480 source picture and a target factor times larger in each direction, both made in the
// 32-bit depth that startAllegro sets.
struct Pictures {
    BITMAP* game = nullptr;
    BITMAP* shown = nullptr;
    Pictures(int factor)
    {
        // Allegro must be running with its colour depth set before create_bitmap is called.
        startAllegro();
        game = create_bitmap(640, 480);
        shown = create_bitmap(640 * factor, 480 * factor);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) putpixel(game, x, y, makecol(x & 255, y & 255, (x ^ y) & 255));
    }
    ~Pictures()
    {
        destroy_bitmap(game);
        destroy_bitmap(shown);
    }
};

void BM_ScaleInto(benchmark::State& state)
{
    const int factor = static_cast<int>(state.range(0));
    Pictures p(factor);
    for (auto _ : state) {
        DisplayMode::scaleInto(p.game, p.shown, 0, 0, factor, false);
        // Reading a pixel of the target after each copy keeps the scaling from being optimised
        // away.
        benchmark::DoNotOptimize(p.shown->line[0][0]);
    }
}
BENCHMARK(BM_ScaleInto)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_StretchBlit(benchmark::State& state)
{
    const int factor = static_cast<int>(state.range(0));
    Pictures p(factor);
    for (auto _ : state) {
        // The whole source is stretched over the whole target, the same work scaleInto does above.
        stretch_blit(p.game, p.shown, 0, 0, 640, 480, 0, 0, 640 * factor, 480 * factor);
        benchmark::DoNotOptimize(p.shown->line[0][0]);
    }
}
BENCHMARK(BM_StretchBlit)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
