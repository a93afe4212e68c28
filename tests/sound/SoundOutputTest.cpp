// Output: the environment's SDL driver is honoured, a missing device falls back to SDL's dummy
// driver, and our own clock thread keeps pulling the mix when SDL is not used.
#include "sound/SoundOutput.h"
#include "tests/sound/SoundWait.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Writes a constant value everywhere and counts the frames asked for.
struct Source {
    std::atomic<long> frames{0};
    int16_t value = 1000;
};

void fill(void* user, int16_t* stereo, int frames)
{
    Source* source = static_cast<Source*>(user);
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = source->value;
    source->frames += frames;
}

bool pulls(SoundOutput& output, Source& source)
{
    long before = source.frames;
    return waitFor([&] { return source.frames >= before + 4410 && output.framesRendered() >= 4410; });
}

}  // namespace

TEST(SoundOutput, ClockThreadPullsTheMixWithoutSdl)
{
    Source source;
    SoundOutput output;
    ASSERT_TRUE(output.open(44100, fill, &source, false));
    EXPECT_EQ(SoundOutput::Kind::Clock, output.kind());
    EXPECT_EQ("clock", output.name());
    EXPECT_TRUE(pulls(output, source));
    output.close();
    long stopped = source.frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(stopped, source.frames) << "nothing pulls after close";
    EXPECT_EQ(SoundOutput::Kind::Closed, output.kind());
}

TEST(SoundOutput, UnusableDriverFallsBackToSdlDummy)
{
    EnvVar driver("SDL_AUDIODRIVER", "no-such-driver");
    Source source;
    SoundOutput output;
    ASSERT_TRUE(output.open(44100, fill, &source));
    EXPECT_EQ("sdl:dummy", output.name());
    EXPECT_TRUE(pulls(output, source));
}

TEST(SoundOutput, DefaultDeviceOrItsFallbackPulls)
{
    Source source;
    SoundOutput output;
    ASSERT_TRUE(output.open(22050, fill, &source));
    EXPECT_EQ(SoundOutput::Kind::Device, output.kind()) << output.name();
    EXPECT_TRUE(pulls(output, source));
    output.close();
    ASSERT_TRUE(output.open(44100, fill, &source)) << "opens again after close";
    EXPECT_TRUE(pulls(output, source));
}

TEST(SoundOutput, DriverNamedByTheEnvironmentIsUsed)
{
    TempDir dir;
    std::string file = dir.path() + "/mix.raw";
    {
        EnvVar driver("SDL_AUDIODRIVER", "disk");
        EnvVar path("SDL_DISKAUDIOFILE", file.c_str());
        Source source;
        SoundOutput output;
        ASSERT_TRUE(output.open(44100, fill, &source));
        EXPECT_EQ("sdl:disk", output.name());
        EXPECT_TRUE(pulls(output, source));
    }
    // SDL's thread may write silence while the device is still paused (a slow or busy machine):
    // the rendered values follow it.
    std::string mix = dir.readFile("mix.raw");
    size_t at = 0;
    while (at + 2 <= mix.size() && mix[at] == 0 && mix[at + 1] == 0) at += 2;
    ASSERT_GE(mix.size() - at, 4410u * 4);
    int16_t first;
    std::memcpy(&first, mix.data() + at, 2);
    EXPECT_EQ(1000, first) << "the file holds what was rendered";
}

// With ALSA and no sound card, the library's own error lines stay off the terminal; the game's one
// line says it plays silently.
TEST(SoundOutput, NoDeviceSaysSoInOneLineWithoutAlsaLines)
{
    EnvVar driver("SDL_AUDIODRIVER", "alsa");
    TempDir dir;
    std::string file = dir.path() + "/stderr.txt";
    std::fflush(stderr);
    int saved = dup(2);
    int to = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(to, 0);
    dup2(to, 2);
    close(to);
    Source source;
    SoundOutput output;
    bool opened = output.open(44100, fill, &source);
    std::string name = output.name();
    output.close();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    ASSERT_TRUE(opened);
    std::string said = dir.readFile("stderr.txt");
    EXPECT_EQ(std::string::npos, said.find("ALSA lib")) << said;
    if (name == "sdl:dummy") {
        EXPECT_NE(std::string::npos, said.find("playing silently")) << said;
    }
}
