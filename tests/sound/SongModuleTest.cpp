// Songs through libopenmpt: play once to the end, replay, tempo without pitch, pause, volume, stop.
#include "sound/SongModule.h"
#include "tests/sound/SoundFixtures.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Mix rate for every mixInto call; frame counts turn into seconds by dividing by 44100.
constexpr int kRate = 44100;
// Each row lasts 3 * 2.5 / 125 = 0.06 s, so 8 rows make about 21168 frames at 44100 Hz.
constexpr int kRows = 8;  // 0.48 s at speed 3, 125 BPM

class SongTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.writeFile("tiny.xm", tinyXm(kRows));
        song.reset(SongModule::load("tiny.xm"));
        ASSERT_TRUE(song);
    }

    // Renders n frames into a zeroed mix; returns the sum of absolute values.
    long long render(int n)
    {
        // acc starts at zero so whatever mixInto leaves in it is the song's own output, and its
        // summed magnitude is zero only for silence.
        std::vector<int32_t> acc(size_t(2 * n), 0);
        std::vector<int16_t> scratch(size_t(2 * n));
        song->mixInto(acc.data(), n, kRate, scratch.data());
        long long energy = 0;
        for (int32_t v : acc) energy += std::llabs(v);
        return energy;
    }

    // Sign changes of the left side over n frames: the pitch of the square note.
    int crossings(int n)
    {
        std::vector<int32_t> acc(size_t(2 * n), 0);
        std::vector<int16_t> scratch(size_t(2 * n));
        song->mixInto(acc.data(), n, kRate, scratch.data());
        int count = 0;
        // Compares each left sample's sign with the left sample one frame earlier, two slots back
        // in the interleaved buffer; zero counts as not positive.
        for (int i = 1; i < n; ++i) count += (acc[size_t(2 * i)] > 0) != (acc[size_t(2 * i - 2)] > 0);
        return count;
    }

    // Renders in pieces until the song stops playing; returns the frames it took.
    long framesToFinish()
    {
        long frames = 0;
        // The 60-second cap ends the loop if the song never stops; since frames grow in 512-frame
        // steps the count can overshoot the true end by up to 511 frames, which the 5 % tolerances
        // cover.
        while (song->isPlaying() && frames < 60L * kRate) {
            render(512);
            frames += 512;
        }
        return frames;
    }

    TempDir dir;
    std::unique_ptr<SongModule> song;
};

}  // namespace

TEST_F(SongTest, PlaysOnceToItsEndThenIsFinished)
{
    EXPECT_FALSE(song->isPlaying());
    EXPECT_FALSE(song->isFinished());
    EXPECT_EQ(0, render(512)) << "silent until played";
    song->play();
    EXPECT_TRUE(song->isPlaying());
    EXPECT_GT(render(4096), 0) << "the note sounds";
    // The 4096 frames rendered before framesToFinish started counting are added back.
    long frames = 4096 + framesToFinish();
    double expected = tinyXmSeconds(kRows) * kRate;
    EXPECT_NEAR(expected, double(frames), expected * 0.05) << "no repeat";
    EXPECT_TRUE(song->isFinished());
    EXPECT_FALSE(song->isPlaying());
    EXPECT_EQ(0, render(4096)) << "stays silent after its end";
}

TEST_F(SongTest, PlayAfterTheEndStartsAgainFromTheBeginning)
{
    song->play();
    long first = framesToFinish();
    song->play();
    EXPECT_FALSE(song->isFinished());
    EXPECT_GT(render(512), 0);
    long second = 512 + framesToFinish();
    EXPECT_NEAR(double(first), double(second), first * 0.05);
    EXPECT_TRUE(song->isFinished());
}

TEST_F(SongTest, HalfSpeedTakesAboutTwiceAsLong)
{
    song->play();
    long normal = framesToFinish();
    song->setSpeed(0.5f);
    song->play();
    long slow = framesToFinish();
    // Half speed doubles the length; the 0.1 tolerance absorbs the 512-frame rounding of both
    // measurements.
    EXPECT_NEAR(2.0, double(slow) / double(normal), 0.1);
    song->play();
    // The same 2048 frames are skipped at both speeds before counting, so the two counts cover
    // matching stretches of the note.
    render(2048);
    int slowPitch = crossings(8192);
    song->setSpeed(1.0f);
    song->play();
    render(2048);
    int normalPitch = crossings(8192);
    EXPECT_GT(normalPitch, 50);
    // Tempo changes without resampling the note, so the square wave crosses zero about as often at
    // half speed as at normal speed.
    EXPECT_NEAR(normalPitch, slowPitch, 3) << "the pitch stays";
    song->setSpeed(0.1f);
    // 0.1 is held at the lower limit 0.5 and 3.0 at the upper limit 1.0.
    EXPECT_FLOAT_EQ(0.5f, song->speed()) << "clamped";
    song->setSpeed(3.0f);
    EXPECT_FLOAT_EQ(1.0f, song->speed());
}

TEST_F(SongTest, PauseHoldsThePositionAndIsStillPlaying)
{
    song->play();
    long normal = framesToFinish();
    song->play();
    render(4096);
    song->setPaused(true);
    // 20 * 4096 frames, about 1.86 s, is far longer than the 0.48 s song, so a pause that let song
    // time run would end it here.
    EXPECT_EQ(0, render(20 * 4096)) << "silent while paused";
    EXPECT_TRUE(song->isPlaying());
    EXPECT_FALSE(song->isFinished()) << "a paused song does not run out";
    song->setPaused(false);
    long rest = framesToFinish();
    // Pausing must neither skip nor repeat: the 4096 frames before it plus the rest after it add
    // up to the normal length.
    EXPECT_NEAR(double(normal), double(4096 + rest), normal * 0.05);
}

TEST_F(SongTest, VolumeScalesAndZeroStillKeepsTime)
{
    song->play();
    long long full = render(4096);
    song->setVolume(64);
    song->play();
    long long quarter = render(4096);
    // Volume 64 of 255 scales energy by about 0.251, near a quarter; the 2 % tolerance covers the
    // difference.
    EXPECT_NEAR(double(full) / 4, double(quarter), double(full) * 0.02);
    song->setVolume(0);
    song->play();
    EXPECT_EQ(0, render(4096));
    long frames = 4096 + framesToFinish();
    EXPECT_TRUE(song->isFinished()) << "a silent song still ends on time";
    EXPECT_NEAR(tinyXmSeconds(kRows) * kRate, double(frames), 0.05 * kRate);
    // 400 is held at 255 and -1 at 0.
    song->setVolume(400);
    EXPECT_EQ(255, song->volume());
    song->setVolume(-1);
    EXPECT_EQ(0, song->volume());
}

TEST_F(SongTest, StopEndsPlayWithoutFinishing)
{
    song->play();
    render(512);
    song->stop();
    EXPECT_FALSE(song->isPlaying());
    EXPECT_FALSE(song->isFinished());
    EXPECT_EQ(0, render(512));
}

TEST(SongModule, MissingOrBrokenFilesGiveNull)
{
    TempDir dir;
    dir.writeFile("empty.xm", "");
    dir.writeFile("junk.xm", std::string(3000, 'x'));
    // A missing file, an empty one, 3000 bytes of text and a null path each give null rather than
    // a song.
    EXPECT_EQ(nullptr, SongModule::load("missing.xm"));
    EXPECT_EQ(nullptr, SongModule::load("empty.xm"));
    EXPECT_EQ(nullptr, SongModule::load("junk.xm"));
    EXPECT_EQ(nullptr, SongModule::load(nullptr));
}
