// Asking a channel which sample it plays (what the wasp's buzz switching is checked with), and
// samples that loop until stopped (the wasp's buzz).
#include "sound/Mixer.h"
#include "sound/SoundLib.h"
#include "sound/SoundSample.h"
#include "tests/sound/SoundFixtures.h"
#include "tests/sound/SoundWait.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

TEST(MixerSampleOn, NamesThePlayingSampleUntilItEndsOrStops)
{
    // Four channels, numbered 0..3, so -1 and 4 below name no channel.
    Mixer mixer(4);
    SoundSample a, b;
    a.frames.assign(100, 1000);
    b.frames.assign(50, -1000);
    EXPECT_EQ(nullptr, mixer.sampleOn(0));
    int ch = mixer.play(FSOUND_FREE, &a);
    EXPECT_EQ(&a, mixer.sampleOn(ch));
    mixer.setPaused(FSOUND_ALL, true);
    EXPECT_EQ(&a, mixer.sampleOn(ch));  // paused still counts
    mixer.setPaused(FSOUND_ALL, false);
    // Playing on a named busy channel takes that same channel and replaces its sample.
    EXPECT_EQ(ch, mixer.play(ch, &b));  // the same channel, cut over to the other sample
    EXPECT_EQ(&b, mixer.sampleOn(ch));
    std::vector<int16_t> out(2 * 60);
    // The buffer is interleaved stereo, two values a frame; b's 50 frames end within these 60.
    mixer.render(out.data(), 60);  // b has ended
    EXPECT_EQ(nullptr, mixer.sampleOn(ch));
    ch = mixer.play(ch, &a);
    mixer.stop(ch);
    EXPECT_EQ(nullptr, mixer.sampleOn(ch));
    EXPECT_EQ(nullptr, mixer.sampleOn(-1));
    EXPECT_EQ(nullptr, mixer.sampleOn(4));
}

TEST(SoundLibCurrentSample, FollowsPlayAndStopAndIsANoOpWhenClosed)
{
    TempDir dir;
    // Before FSOUND_Init the query returns nullptr instead of failing.
    EXPECT_EQ(nullptr, FSOUND_GetCurrentSample(0));
    ASSERT_TRUE(FSOUND_Init(44100, 8, 0));
    // Twenty seconds of sound, so it is still playing when asked straight after.
    dir.writeFile("long.wav", wavBytes(1, 16, 44100, std::vector<int>(44100 * 20, 500)));
    SoundSample* s = FSOUND_Sample_Load(-1, "long.wav", FSOUND_16BIT_MONO_SIGNED, 0, 0);
    ASSERT_NE(nullptr, s);
    int ch = FSOUND_PlaySound(FSOUND_FREE, s);
    EXPECT_EQ(s, FSOUND_GetCurrentSample(ch));
    FSOUND_StopSound(ch);
    EXPECT_EQ(nullptr, FSOUND_GetCurrentSample(ch));
    FSOUND_Close();
    // After FSOUND_Close the same channel reports no sample.
    EXPECT_EQ(nullptr, FSOUND_GetCurrentSample(ch));
}

}  // namespace

namespace {

TEST(MixerLooping, ALoopingSampleRepeatsWithoutAGapUntilStopped)
{
    Mixer mixer(2);
    SoundSample once, round;
    once.frames = {7, 7};
    round.frames = {100, 200, 300};
    round.loops = true;
    int a = mixer.play(FSOUND_FREE, &round);
    int b = mixer.play(FSOUND_FREE, &once);
    std::vector<int16_t> out(2 * 1000);
    mixer.render(out.data(), 8);
    // Both samples mixed: 100 + 7 and 200 + 7, then the two-frame sample has ended and the looping
    // one goes on from 300 back to 100 with no silent frame between.
    const int16_t want[8] = {107, 207, 300, 100, 200, 300, 100, 200};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(out[2 * i], want[i]) << "frame " << i;
        // A mono sample reaches both stereo sides alike.
        EXPECT_EQ(out[2 * i + 1], want[i]) << "frame " << i;
    }
    EXPECT_TRUE(mixer.isPlaying(a));
    // The two-frame sample ended on its own and freed its channel.
    EXPECT_FALSE(mixer.isPlaying(b));
    mixer.render(out.data(), 1000);  // any length, in any chunk
    EXPECT_TRUE(mixer.isPlaying(a));
    mixer.stop(a);
    mixer.render(out.data(), 1000);
    // Once the looping channel is stopped, every frame of the next render is silent.
    for (int16_t v : out) EXPECT_EQ(v, 0);
}

TEST(SoundLibLooping, LoadedWithTheLoopFlagOnlyASampleLoops)
{
    TempDir dir;
    ASSERT_TRUE(FSOUND_Init(44100, 8, 0));
    dir.writeFile("s.wav", wavBytes(1, 16, 44100, std::vector<int>(100, 500)));
    SoundSample* plain = FSOUND_Sample_Load(-1, "s.wav", FSOUND_16BIT_MONO_SIGNED, 0, 0);
    // The same file loaded twice; only FSOUND_LOOP_NORMAL among the flags sets loops.
    SoundSample* looping = FSOUND_Sample_Load(-1, "s.wav", FSOUND_16BIT_MONO_SIGNED | FSOUND_LOOP_NORMAL, 0, 0);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(looping, nullptr);
    EXPECT_FALSE(plain->loops);
    EXPECT_TRUE(looping->loops);
    int ch = FSOUND_PlaySound(FSOUND_FREE, looping);
    // 100 frames at 44100 Hz last about 2.3 ms, so 50 ms is some twenty lengths of the sample.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // many times the sample's length
    EXPECT_TRUE(FSOUND_IsPlaying(ch));
    EXPECT_EQ(FSOUND_GetCurrentSample(ch), looping);
    FSOUND_Close();
}

}  // namespace
