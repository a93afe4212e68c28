// WAV loading: the PCM layouts the game accepts, mixing to mono, resampling, and broken files.
#include "gameplay/GameSounds.h"
#include "platform/Assets.h"
#include "sound/SoundLib.h"
#include "sound/SoundSample.h"
#include "sound/WavLoader.h"
#include "tests/sound/SoundFixtures.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Writes the bytes as s.wav in a fresh directory and loads them at the given mix rate; -999999
// lies outside the 16-bit range, so it marks a refused file without clashing with any real frame.
std::vector<int> loadFrames(const std::string& bytes, int rate = 44100)
{
    TempDir dir;
    dir.writeFile("s.wav", bytes);
    std::unique_ptr<SoundSample> s(WavLoader::load("s.wav", rate));
    if (!s) return {-999999};
    return std::vector<int>(s->frames.begin(), s->frames.end());
}

}  // namespace

TEST(WavLoader, PcmLayoutsBecomeMono16Bit)
{
    struct Case {
        const char* what;
        int channels;
        int bits;
        std::vector<int> values;
        std::vector<int> expected;
    };
    // 8-bit values are unsigned with 128 as zero and become (v - 128) * 256: 0 gives -32768, 255
    // gives 32512, 129 gives 256; stereo pairs are averaged, so 1000 and 3000 give 2000, 32767 and
    // -32767 give 0, and 8-bit 0 and 128 give (-32768 + 0) / 2 = -16384.
    const Case cases[] = {
        {"16-bit mono", 1, 16, {0, 1, -1, 32767, -32768}, {0, 1, -1, 32767, -32768}},
        {"8-bit mono (unsigned)", 1, 8, {128, 0, 255, 129}, {0, -32768, 32512, 256}},
        {"16-bit stereo averaged", 2, 16, {1000, 3000, -32768, -32768, 32767, -32767}, {2000, -32768, 0}},
        {"8-bit stereo averaged", 2, 8, {0, 128, 255, 255}, {-16384, 32512}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, loadFrames(wavBytes(c.channels, c.bits, 44100, c.values))) << c.what;
    }
}

TEST(WavLoader, OtherRatesAreResampledToTheMixRate)
{
    std::vector<int> half = loadFrames(wavBytes(1, 16, 22050, {0, 1000, 2000, 3000}));
    // 22050 Hz doubles to 44100 with midpoints between neighbours and the last source frame
    // repeated for the final slot; 88200 Hz halves by keeping every second frame.
    EXPECT_EQ(std::vector<int>({0, 500, 1000, 1500, 2000, 2500, 3000, 3000}), half);
    std::vector<int> twice = loadFrames(wavBytes(1, 16, 88200, {0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(std::vector<int>({0, 2, 4, 6}), twice);
    // 80 frames at 8000 Hz are 10 ms, and 10 ms at 44100 Hz is 441 frames.
    EXPECT_EQ(441u, loadFrames(wavBytes(1, 16, 8000, std::vector<int>(80, 5))).size()) << "10 ms stays 10 ms";
}

TEST(WavLoader, ExtraChunksAndOddPaddingAreSkipped)
{
    std::string plain = wavBytes(1, 16, 44100, {7, 8, 9});
    // After the 12-byte RIFF/WAVE header sits a LIST chunk declaring three bytes plus one pad
    // byte, so the loader has to round an odd chunk size up to reach fmt.
    std::string withList = plain.substr(0, 12) + std::string("LIST\x03\0\0\0abc\0", 12) + plain.substr(12);
    EXPECT_EQ(std::vector<int>({7, 8, 9}), loadFrames(withList));
}

TEST(WavLoader, BrokenOrMissingFilesGiveNull)
{
    std::string good = wavBytes(1, 16, 44100, {1, 2, 3, 4});
    std::string floatFormat = good;
    // In the standard 44-byte header byte 20 is the format tag (1 for PCM) and byte 34 the bits
    // per sample.
    floatFormat[20] = 3;  // IEEE float
    std::string bits24 = good;
    bits24[34] = 24;
    // 36 bytes end right after the fmt chunk, so no data chunk follows; 30 bytes stop inside fmt;
    // dropping two bytes leaves data shorter than its declared size.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not RIFF", "hello, this is not a wave file at all"},
        {"cut inside the header", good.substr(0, 30)},
        {"data cut short", good.substr(0, good.size() - 2)},
        {"no data chunk", good.substr(0, 36)},
        {"float samples", floatFormat},
        {"24-bit samples", bits24},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::vector<int>({-999999}), loadFrames(c.second)) << c.first;
    }
    TempDir dir;
    EXPECT_EQ(nullptr, WavLoader::load("missing.wav", 44100));
    EXPECT_EQ(nullptr, WavLoader::load(nullptr, 44100));
}

TEST(WavLoader, HeadersNoSoundOfTheGameCanHaveAreRefused)
{
    const std::vector<int> tenth(4410, 100);
    struct Case {
        const char* what;
        int channels;
        int rate;
        std::vector<int> values;
    };
    // -2 written as a uint32 rate is 4294967294, about 4 GHz; rates outside MinRate to MaxRate,
    // more than two channels and sounds longer than MaxSeconds are all refused.
    const Case cases[] = {
        {"1 Hz (a buffer of gigabytes once resampled)", 1, 1, tenth},
        {"just under 8 kHz", 1, WavLoader::MinRate - 1, tenth},
        {"just over 96 kHz", 1, WavLoader::MaxRate + 1, tenth},
        {"4 GHz", 1, -2, tenth},
        {"three channels", 3, 44100, std::vector<int>(3 * 10, 0)},
        {"65535 channels", 65535, 44100, tenth},
        {"a minute and a bit", 1, 8000, std::vector<int>(8000 * (WavLoader::MaxSeconds + 1), 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(std::vector<int>({-999999}), loadFrames(wavBytes(c.channels, 16, c.rate, c.values))) << c.what;
    // Exactly MaxSeconds at 8000 Hz is accepted and resampled to 44100 frames per second.
    EXPECT_EQ(size_t(44100 * WavLoader::MaxSeconds),
              loadFrames(wavBytes(1, 16, 8000, std::vector<int>(8000 * WavLoader::MaxSeconds, 0))).size())
        << "a whole minute is still a sound";
}

TEST(WavLoader, AnAbsurdEffectIsReportedByName)
{
    TempDir dir;
    FailCatcher catcher;
    dir.writeFile("ding.wav", wavBytes(1, 16, 1, std::vector<int>(20000, 0)));
    FSOUND_Init(44100, 32, 0);
    try {
        // A 1 Hz file is refused by the loader, so loadSample must throw an AssetFailure whose
        // message names ding.wav.
        Assets::loadSample("ding.wav");
        ADD_FAILURE() << "a 1 Hz ding.wav was accepted";
    } catch (const AssetFailure& e) {
        EXPECT_NE(std::string(e.what()).find("ding.wav"), std::string::npos) << e.what();
    }
    FSOUND_Close();
}
