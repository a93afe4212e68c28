// The game's sound calls end to end, on whatever output there is (SDL's dummy driver when there is
// no sound card): harmless before FSOUND_Init and after FSOUND_Close, effects and songs end on time.
#include "sound/SoundLib.h"
#include "tests/sound/SoundFixtures.h"
#include "tests/sound/SoundWait.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Every call, with arguments that would otherwise work, answers "nothing done".
void expectAllCallsAreNoOps(SoundSample* sample, SongModule* song)
{
    // Each call uses arguments that would work while the library is open, so any answer other than
    // a refusal means it acted without an initialised library.
    EXPECT_EQ(nullptr, FSOUND_Sample_Load(-1, "s.wav", FSOUND_16BIT_MONO_SIGNED, 0, 0));
    EXPECT_EQ(nullptr, FMUSIC_LoadSong("tiny.xm"));
    EXPECT_EQ(-1, FSOUND_PlaySound(FSOUND_FREE, sample));
    EXPECT_FALSE(FSOUND_StopSound(0));
    EXPECT_FALSE(FSOUND_IsPlaying(0));
    EXPECT_FALSE(FSOUND_SetPaused(FSOUND_ALL, true));
    FSOUND_SetSFXMasterVolume(10);
    FSOUND_Sample_Free(sample);
    EXPECT_FALSE(FMUSIC_PlaySong(song));
    EXPECT_FALSE(FMUSIC_StopSong(song));
    EXPECT_FALSE(FMUSIC_IsPlaying(song));
    EXPECT_FALSE(FMUSIC_IsFinished(song));
    EXPECT_FALSE(FMUSIC_SetMasterVolume(song, 10));
    EXPECT_EQ(-1, FMUSIC_GetMasterVolume(song));
    EXPECT_FALSE(FMUSIC_SetMasterSpeed(song, 0.5f));
    EXPECT_FALSE(FMUSIC_SetPaused(song, true));
    EXPECT_FALSE(FMUSIC_FreeSong(song));
    // An empty name marks that no output is open; after FSOUND_Init it is non-empty.
    EXPECT_STREQ("", FSOUND_GetOutputName());
}

class SoundLibTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 22050 frames of 1000 at 44100 Hz make a half-second mono 16-bit sample.
        std::vector<int> values(size_t(frames), 1000);
        dir.writeFile("s.wav", wavBytes(1, 16, 44100, values));
        // 16 rows at the default speed 3 and 125 BPM last 16 * 0.06 = 0.96 s.
        dir.writeFile("tiny.xm", tinyXm(16));  // about a second
    }
    // Closing after every test leaves the library uninitialised for the next one, even when an
    // assertion returned early.
    void TearDown() override { FSOUND_Close(); }

    TempDir dir;
    int frames = 22050;  // half a second
};

}  // namespace

TEST_F(SoundLibTest, BeforeInitAndAfterCloseEveryCallIsANoOp)
{
    // Null pointers come first since nothing can be loaded before FSOUND_Init.
    expectAllCallsAreNoOps(nullptr, nullptr);
    ASSERT_TRUE(FSOUND_Init(44100, 1024, 0));
    EXPECT_STRNE("", FSOUND_GetOutputName());
    SoundSample* sample = FSOUND_Sample_Load(-1, "s.wav", FSOUND_16BIT_MONO_SIGNED, 0, 0);
    SongModule* song = FMUSIC_LoadSong("tiny.xm");
    ASSERT_TRUE(sample && song);
    FMUSIC_PlaySong(song);
    FSOUND_PlaySound(FSOUND_FREE, sample);
    FSOUND_Close();  // frees both while they play
    // These pointers were freed by the first Close, so every call must answer as refused; the
    // second Close must also do nothing.
    expectAllCallsAreNoOps(sample, song);
    FSOUND_Close();
}

TEST_F(SoundLibTest, NullUnknownAndMissingArgumentsAreHarmless)
{
    ASSERT_TRUE(FSOUND_Init(44100, 1024, 0));
    EXPECT_EQ(nullptr, FSOUND_Sample_Load(-1, "missing.wav", FSOUND_16BIT_MONO_SIGNED, 0, 0));
    EXPECT_EQ(nullptr, FSOUND_Sample_Load(-1, nullptr, FSOUND_16BIT_MONO_SIGNED, 0, 0));
    EXPECT_EQ(nullptr, FMUSIC_LoadSong("missing.xm"));
    EXPECT_EQ(nullptr, FMUSIC_LoadSong("s.wav")) << "not a song";
    EXPECT_EQ(-1, FSOUND_PlaySound(FSOUND_FREE, nullptr));
    // Both an out-of-range channel and a null sample; either alone would have to be refused.
    EXPECT_EQ(-1, FSOUND_PlaySound(5000, nullptr));
    EXPECT_FALSE(FSOUND_IsPlaying(-1));
    EXPECT_FALSE(FSOUND_StopSound(1024));
    FSOUND_Sample_Free(nullptr);
    EXPECT_FALSE(FMUSIC_PlaySong(nullptr));
    EXPECT_FALSE(FMUSIC_IsFinished(nullptr));
    EXPECT_EQ(-1, FMUSIC_GetMasterVolume(nullptr));
    EXPECT_FALSE(FMUSIC_FreeSong(nullptr));
    SoundSample* sample = FSOUND_Sample_Load(-1, "s.wav", FSOUND_16BIT_MONO_SIGNED, 0, 0);
    ASSERT_NE(nullptr, sample);
    FSOUND_Sample_Free(sample);
    // Once freed, the sample must be known as gone and never reach a channel.
    EXPECT_EQ(-1, FSOUND_PlaySound(FSOUND_FREE, sample)) << "a freed sample is not played";
}

TEST_F(SoundLibTest, EffectsGetTheirOwnChannelsAndEndOnTime)
{
    ASSERT_TRUE(FSOUND_Init(44100, 1024, 0));
    SoundSample* sample = FSOUND_Sample_Load(-1, "s.wav", FSOUND_16BIT_MONO_SIGNED, 0, 0);
    ASSERT_NE(nullptr, sample);
    int first = FSOUND_PlaySound(FSOUND_FREE, sample);
    int second = FSOUND_PlaySound(FSOUND_FREE, sample);
    ASSERT_GE(first, 0);
    EXPECT_NE(first, second);
    // Asking for a busy channel by number plays on it again and returns the same number.
    EXPECT_EQ(first, FSOUND_PlaySound(first, sample)) << "the remembered channel is used again";
    EXPECT_TRUE(FSOUND_StopSound(second));
    EXPECT_FALSE(FSOUND_IsPlaying(second));
    // The half-second sample only ends as the output pulls frames, so this waits, up to waitFor's
    // limit, for the device or SDL's dummy driver to consume it.
    EXPECT_TRUE(waitFor([&] { return !FSOUND_IsPlaying(first); })) << "the sample ends on the output's clock";
}

TEST_F(SoundLibTest, SongPlaysToItsEndOnTheOutputClock)
{
    ASSERT_TRUE(FSOUND_Init(44100, 1024, 0));
    SongModule* song = FMUSIC_LoadSong("tiny.xm");
    ASSERT_NE(nullptr, song);
    // 300 is held at 255; 100 is stored as given.
    EXPECT_TRUE(FMUSIC_SetMasterVolume(song, 300));
    EXPECT_EQ(255, FMUSIC_GetMasterVolume(song));
    EXPECT_TRUE(FMUSIC_SetMasterVolume(song, 100));
    EXPECT_EQ(100, FMUSIC_GetMasterVolume(song));
    EXPECT_FALSE(FMUSIC_IsPlaying(song));
    ASSERT_TRUE(FMUSIC_PlaySong(song));
    FMUSIC_SetPaused(song, true);  // held, so a slow test machine cannot let it end unseen
    EXPECT_TRUE(FMUSIC_IsPlaying(song)) << "paused counts as playing";
    EXPECT_FALSE(FMUSIC_IsFinished(song));
    FMUSIC_SetPaused(song, false);
    // The 0.96 s song finishes only as the output consumes it; waitFor polls every 5 ms for up to
    // 20 s.
    EXPECT_TRUE(waitFor([&] { return FMUSIC_IsFinished(song); }));
    EXPECT_FALSE(FMUSIC_IsPlaying(song));
    EXPECT_TRUE(FMUSIC_PlaySong(song));
    FMUSIC_SetPaused(song, true);
    // Paused right after the replay, so a finished flag left over from the first run would show
    // here.
    EXPECT_FALSE(FMUSIC_IsFinished(song)) << "playing again starts over";
    EXPECT_TRUE(FMUSIC_IsPlaying(song));
    EXPECT_TRUE(FMUSIC_StopSong(song));
    EXPECT_FALSE(FMUSIC_IsPlaying(song));
    EXPECT_TRUE(FMUSIC_FreeSong(song));
    EXPECT_FALSE(FMUSIC_PlaySong(song)) << "a freed song is not played";
}

TEST_F(SoundLibTest, DiskOutputHoldsTheMixedEffect)
{
    std::string file = dir.path() + "/mix.raw";
    {
        // The two EnvVar guards make SDL write its output to the file and are undone at the
        // closing brace, after FSOUND_Close has stopped the output.
        EnvVar driver("SDL_AUDIODRIVER", "disk");
        EnvVar path("SDL_DISKAUDIOFILE", file.c_str());
        ASSERT_TRUE(FSOUND_Init(44100, 16, 0));
        EXPECT_STREQ("sdl:disk", FSOUND_GetOutputName());
        // At 255 the effect passes unscaled, so each of its values in the file is exactly 1000.
        FSOUND_SetSFXMasterVolume(255);
        int channel = FSOUND_PlaySound(FSOUND_FREE, FSOUND_Sample_Load(-1, "s.wav", FSOUND_16BIT_MONO_SIGNED, 0, 0));
        ASSERT_GE(channel, 0);
        EXPECT_TRUE(waitFor([&] { return !FSOUND_IsPlaying(channel); }));
        FSOUND_Close();
    }
    std::string mix = dir.readFile("mix.raw");
    // The file holds interleaved 16-bit stereo values; a trailing odd byte is dropped by the
    // division.
    std::vector<int16_t> values(mix.size() / 2);
    std::memcpy(values.data(), mix.data(), values.size() * 2);
    long loud = 0;
    for (int16_t v : values) loud += v == 1000;
    // 22050 frames times two sides give 44100 values of 1000; a missing or repeated frame would
    // change the count.
    EXPECT_EQ(2L * frames, loud) << "every frame of the sample, on both sides, once";
}
