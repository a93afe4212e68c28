// Effect mixer: channel choice, sample length, cutting, pause, master volume and saturation.
#include "sound/Mixer.h"
#include "sound/SoundLib.h"
#include "sound/SoundSample.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds a sample whose every frame holds one value, so each rendered frame compares against one
// number and the sample's end shows as a drop to zero.
SoundSample constant(int value, size_t frames)
{
    SoundSample s;
    s.frames.assign(frames, int16_t(value));
    return s;
}

// Frame i holds i, so a rendered value tells exactly which position a channel had reached; past
// 32767 the int16_t cast would wrap.
SoundSample ramp(size_t frames)
{
    SoundSample s;
    for (size_t i = 0; i < frames; ++i) s.frames.push_back(int16_t(i));
    return s;
}

// Renders n frames and returns the left values (the right ones must match).
std::vector<int> renderLeft(Mixer& mixer, int n)
{
    // Prefilled with 12345 rather than zero, so a frame that render leaves unwritten shows up
    // instead of passing for silence.
    std::vector<int16_t> out(size_t(2 * n), 12345);
    mixer.render(out.data(), n);
    std::vector<int> left;
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(out[size_t(2 * i)], out[size_t(2 * i + 1)]) << "mono effect on both sides, frame " << i;
        left.push_back(out[size_t(2 * i)]);
    }
    return left;
}

}  // namespace

TEST(Mixer, SamplePlaysExactlyItsLengthThenTheChannelIsFree)
{
    Mixer mixer(4);
    // 700 frames with 699 rendered first leave exactly one frame, so the channel is still busy,
    // then the next three frames give 1000 followed by silence.
    SoundSample s = constant(1000, 700);  // longer than one internal render chunk
    int channel = mixer.play(FSOUND_FREE, &s);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(mixer.isPlaying(channel));
    std::vector<int> first = renderLeft(mixer, 699);
    EXPECT_EQ(std::vector<int>(699, 1000), first);
    EXPECT_TRUE(mixer.isPlaying(channel));
    EXPECT_EQ(std::vector<int>({1000, 0, 0}), renderLeft(mixer, 3));
    EXPECT_FALSE(mixer.isPlaying(channel));
}

TEST(Mixer, FreeChannelsAreDistinctAndNotReusedEarly)
{
    Mixer mixer(3);
    SoundSample shortOne = constant(1, 2);
    SoundSample longOne = constant(1, 1000);
    int a = mixer.play(FSOUND_FREE, &shortOne);
    int b = mixer.play(FSOUND_FREE, &longOne);
    EXPECT_NE(a, b);
    // After five frames the two-frame sample on a has run out while the 1000-frame one on b goes
    // on.
    renderLeft(mixer, 5);  // a has ended, b still plays
    ASSERT_FALSE(mixer.isPlaying(a));
    // The next free pick prefers a channel nobody has used, so a kind that remembers channel a
    // does not cut this sound the next time it plays.
    int c = mixer.play(FSOUND_FREE, &longOne);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    // With three channels c took the last unused one, so the next free pick can only come back to
    // a; a fourth request then finds all three busy.
    EXPECT_EQ(a, mixer.play(FSOUND_FREE, &longOne)) << "then it wraps round to the free one";
    EXPECT_EQ(-1, mixer.play(FSOUND_FREE, &longOne)) << "all channels busy";
}

TEST(Mixer, PlayingOnTheSameChannelCutsThePreviousSound)
{
    Mixer mixer(4);
    SoundSample first = constant(1000, 100);
    SoundSample second = constant(50, 30);
    int channel = mixer.play(FSOUND_FREE, &first);
    renderLeft(mixer, 10);
    EXPECT_EQ(channel, mixer.play(channel, &second));
    // The new 30-frame sample replaces the old one from its first frame, so 31 frames give thirty
    // values of 50 and then 0, with nothing left of the 90 unplayed frames of the first.
    std::vector<int> out = renderLeft(mixer, 31);
    EXPECT_EQ(50, out[0]) << "only the new sound";
    EXPECT_EQ(50, out[29]);
    EXPECT_EQ(0, out[30]) << "the new sound ends at its own length";
    EXPECT_FALSE(mixer.isPlaying(channel));
}

TEST(Mixer, StopEndsAChannelAtOnce)
{
    Mixer mixer(2);
    SoundSample s = constant(500, 100);
    int channel = mixer.play(FSOUND_FREE, &s);
    EXPECT_TRUE(mixer.stop(channel));
    EXPECT_FALSE(mixer.isPlaying(channel));
    EXPECT_EQ(std::vector<int>(4, 0), renderLeft(mixer, 4));
}

TEST(Mixer, PauseAllHoldsEveryChannelWhereItStands)
{
    Mixer mixer(4);
    SoundSample a = ramp(100);
    SoundSample b = constant(-7, 100);
    mixer.play(FSOUND_FREE, &a);
    int channelB = mixer.play(FSOUND_FREE, &b);
    renderLeft(mixer, 10);
    EXPECT_TRUE(mixer.setPaused(FSOUND_ALL, true));
    EXPECT_EQ(std::vector<int>(50, 0), renderLeft(mixer, 50));
    EXPECT_TRUE(mixer.isPlaying(channelB)) << "paused counts as playing";
    EXPECT_TRUE(mixer.isPaused(channelB));
    EXPECT_TRUE(mixer.setPaused(FSOUND_ALL, false));
    // Ten frames were rendered before the pause, so the ramp resumes at 10 and the mix is 10 +
    // (-7) = 3, then 11 - 7 = 4; any frames lost or played during the pause would shift these
    // values.
    EXPECT_EQ(std::vector<int>({10 - 7, 11 - 7}), renderLeft(mixer, 2));
}

TEST(Mixer, PausedChannelStartsUnpausedWhenPlayedAgain)
{
    Mixer mixer(2);
    SoundSample s = constant(300, 10);
    int channel = mixer.play(FSOUND_FREE, &s);
    mixer.setPaused(channel, true);
    // Playing again on the paused channel has to clear its pause, or the first rendered frame
    // would be 0 instead of 300.
    mixer.play(channel, &s);
    EXPECT_EQ(300, renderLeft(mixer, 1)[0]);
}

TEST(Mixer, MasterVolumeScalesEveryEffect)
{
    struct Case {
        int volume;
        int expected;
    };
    // Scaling is by volume/255 with integer division: 128 gives 2560000/255 = 10039 and 64 gives
    // 1280000/255 = 5019; 999 is held at 255 and -5 at 0.
    for (Case c : {Case{255, 20000}, Case{128, 20000 * 128 / 255}, Case{64, 20000 * 64 / 255}, Case{0, 0},
                   Case{999, 20000}, Case{-5, 0}}) {
        Mixer mixer(2);
        SoundSample s = constant(20000, 10);
        mixer.setMasterVolume(c.volume);
        mixer.play(FSOUND_FREE, &s);
        EXPECT_EQ(c.expected, renderLeft(mixer, 1)[0]) << "volume " << c.volume;
    }
}

TEST(Mixer, LoudMixSaturatesInsteadOfWrapping)
{
    Mixer mixer(4);
    SoundSample loud = constant(30000, 10);
    SoundSample quiet = constant(-30000, 10);
    mixer.play(FSOUND_FREE, &loud);
    mixer.play(FSOUND_FREE, &loud);
    // Two frames of 30000 sum to 60000, beyond int16_t, so the mix holds at 32767; the negative
    // pair, -60000, holds at -32768.
    EXPECT_EQ(32767, renderLeft(mixer, 1)[0]);
    mixer.stopAll();
    mixer.play(FSOUND_FREE, &quiet);
    mixer.play(FSOUND_FREE, &quiet);
    EXPECT_EQ(-32768, renderLeft(mixer, 1)[0]);
}

TEST(Mixer, BadArgumentsAreRefused)
{
    Mixer mixer(2);
    SoundSample s = constant(1, 10);
    // With two channels, 2 and 7 are out of range and -2 is neither a channel nor FSOUND_FREE, so
    // each call is refused or answers false.
    EXPECT_EQ(-1, mixer.play(FSOUND_FREE, nullptr));
    EXPECT_EQ(-1, mixer.play(2, &s));
    EXPECT_EQ(-1, mixer.play(-2, &s));
    EXPECT_FALSE(mixer.stop(-1));
    EXPECT_FALSE(mixer.isPlaying(7));
    EXPECT_FALSE(mixer.setPaused(2, true));
}

TEST(Mixer, ForgettingASampleStopsItsChannels)
{
    Mixer mixer(2);
    SoundSample s = constant(100, 10);
    int channel = mixer.play(FSOUND_FREE, &s);
    // Forgetting a sample must end every channel that plays it before the next render, so the
    // following frame is silent.
    mixer.forget(&s);
    EXPECT_FALSE(mixer.isPlaying(channel));
    EXPECT_EQ(0, renderLeft(mixer, 1)[0]);
}

TEST(Mixer, EmptySampleEndsAtOnce)
{
    Mixer mixer(2);
    SoundSample empty;
    // A sample with no frames still gets a channel number but is over at once, and rendering after
    // it gives silence.
    int channel = mixer.play(FSOUND_FREE, &empty);
    EXPECT_GE(channel, 0);
    EXPECT_FALSE(mixer.isPlaying(channel));
    EXPECT_EQ(0, renderLeft(mixer, 1)[0]);
}
