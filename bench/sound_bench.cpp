// Sound mixing speed: one audio callback's worth of effects on a mostly idle channel set, and the
// full mix with a song playing.
#include "sound/Mixer.h"
#include "sound/SongModule.h"
#include "sound/SoundEngine.h"
#include "sound/SoundSample.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kFrames = 1024;  // one SDL callback

// Ten seconds of frames at 44100 a second. Each value is (i * 7919) & 0x3FFF, which lies in
// 0..16383; for example i = 3 gives 23757 & 16383 = 7373.
SoundSample longNoise()
{
    SoundSample s;
    s.frames.resize(44100 * 10);
    for (size_t i = 0; i < s.frames.size(); ++i) s.frames[i] = int16_t((i * 7919) & 0x3FFF);
    return s;
}

void BM_MixerEffects(benchmark::State& state)
{
    SoundSample sample = longNoise();
    Mixer mixer(1024);
    int active = int(state.range(0));
    // Two values per frame, one callback long.
    std::vector<int32_t> acc(2 * kFrames);
    for (auto _ : state) {
        // Channels 0 to active - 1 are restarted whenever they finish, so the same number stays
        // busy in every round; with Arg(0), only the idle channel set is mixed.
        for (int c = 0; c < active; ++c) {
            if (!mixer.isPlaying(c)) mixer.play(c, &sample);
        }
        // The buffer is zeroed before each mix, so every round starts from the same state.
        std::fill(acc.begin(), acc.end(), 0);
        mixer.mixInto(acc.data(), kFrames);
        benchmark::DoNotOptimize(acc.data());
    }
    // Items count frames, so the reported rate is frames mixed per second.
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_MixerEffects)->Arg(0)->Arg(8)->Arg(64);

void BM_EngineWithSong(benchmark::State& state)
{
    SoundEngine engine(44100, 1024);
    SongModule* song = SongModule::load(GAME_DIR "/mainMusic.xm");
    // Without the built song file, the benchmark is skipped rather than failed.
    if (!song) {
        state.SkipWithError("mainMusic.xm not built");
        return;
    }
    // The song and the heap sample are handed to the engine with keep, and this function deletes
    // neither.
    engine.keep(song);
    SoundSample* sample = new SoundSample(longNoise());
    engine.keep(sample);
    std::vector<int16_t> out(2 * kFrames);
    song->play();
    for (auto _ : state) {
        // The song restarts if it has ended, so every round renders the song plus eight effect
        // channels.
        if (!song->isPlaying()) song->play();
        for (int c = 0; c < 8; ++c) {
            if (!engine.mixer().isPlaying(c)) engine.mixer().play(c, sample);
        }
        // The full mix, song and effects together, goes into 16-bit output.
        engine.render(out.data(), kFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_EngineWithSong);

}  // namespace
