// The final mix: effects and songs together, saturated, and freeing what is playing.
#include "sound/SongModule.h"
#include "sound/SoundEngine.h"
#include "sound/SoundSample.h"
#include "tests/sound/SoundFixtures.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Allocated on the heap because the test hands it to engine.keep and never deletes it itself.
SoundSample* newConstant(int value, size_t frames)
{
    SoundSample* s = new SoundSample;
    s->frames.assign(frames, int16_t(value));
    return s;
}

std::vector<int16_t> render(SoundEngine& engine, int frames)
{
    std::vector<int16_t> out(size_t(2 * frames));
    engine.render(out.data(), frames);
    return out;
}

}  // namespace

TEST(SoundEngine, SongAndEffectsShareOneSaturatedMix)
{
    TempDir dir;
    dir.writeFile("tiny.xm", tinyXm(8));
    SoundEngine engine(44100, 8);
    SongModule* song = SongModule::load("tiny.xm");
    ASSERT_NE(nullptr, song);
    engine.keep(song);
    SoundSample* loud = newConstant(32000, 5000);
    engine.keep(loud);

    song->play();
    std::vector<int16_t> songOnly = render(engine, 3000);
    engine.mixer().play(-1, loud);
    engine.mixer().play(-1, loud);
    // Each effect holds 5000 frames, so both sound through all 3000, adding 64000 to every frame;
    // a sum wrapped as int16_t would turn negative, which the all-positive check catches.
    std::vector<int16_t> both = render(engine, 3000);  // larger than one pass of the engine
    int saturated = 0;
    for (int16_t v : both) saturated += v == 32767;
    EXPECT_GT(saturated, 0) << "two full-scale effects hold at the top";
    EXPECT_TRUE(std::all_of(both.begin(), both.end(), [](int16_t v) { return v > 0; }))
        << "no loud sum wraps round to a negative value";
    EXPECT_TRUE(std::any_of(songOnly.begin(), songOnly.end(), [](int16_t v) { return v != 0; }));
}

TEST(SoundEngine, ReleasingWhatPlaysSilencesIt)
{
    TempDir dir;
    dir.writeFile("tiny.xm", tinyXm(8));
    SoundEngine engine(44100, 8);
    SongModule* song = SongModule::load("tiny.xm");
    SoundSample* sample = newConstant(500, 5000);
    engine.keep(song);
    engine.keep(sample);
    song->play();
    int channel = engine.mixer().play(-1, sample);
    render(engine, 100);
    // Releasing the sample ends the channel still playing it at once; a second release of the same
    // pointer returns false and owns no longer reports it.
    EXPECT_TRUE(engine.release(sample));
    EXPECT_TRUE(engine.release(song));
    EXPECT_FALSE(engine.mixer().isPlaying(channel));
    EXPECT_FALSE(engine.owns(sample));
    EXPECT_FALSE(engine.release(sample)) << "only once";
    std::vector<int16_t> out = render(engine, 100);
    // With both song and effect released, the next 100 frames must be all zero.
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t v) { return v == 0; }));
}
