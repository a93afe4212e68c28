// Songs as built: both XM files are FastTracker 2 modules (version 0x0104) that libopenmpt
// loads and plays to an end, of the intended length, neither clipping nor falling silent.
#include <gtest/gtest.h>

#include <libopenmpt/libopenmpt.hpp>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// A missing file leaves the stream failed, so the result is empty; the tests catch that through
// their size checks.
std::vector<char> readGameFile(const std::string& name)
{
    std::ifstream in(std::string(GAME_DIR) + "/" + name, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct SongCase {
    const char* name;
    double minSeconds, maxSeconds;
};

const SongCase Songs[] = {
    {"mainMusic.xm", 60.0, 120.0},
    {"pauseMusic.xm", 40.0, 120.0},
};

// What a whole play-through with no repeat sounds like.
struct Rendering {
    double seconds = 0.0;
    bool ended = false;
    float peak = 0.0f;
    double rmsDb = -200.0;
    // A run counts frames whose louder channel is below 0.00316 in amplitude.
    double longestQuiet = 0.0;  // seconds below -50 dBFS, not counting the last two seconds
};

Rendering render(openmpt::module& mod, double limitSeconds)
{
    const int rate = 44100;
    // Reading stops at this many frames, so a song that never ends still returns.
    const size_t limit = size_t(limitSeconds * rate);
    std::vector<float> all, block(2 * 8192);  // stereo, as the game mixes it
    // With repeat count 0 the module plays once; a song that loops by itself then runs to the
    // limit and is reported as not ended.
    mod.set_repeat_count(0);
    while (all.size() / 2 < limit) {
        // The result is in frames; 0 means the song has ended.
        size_t got = mod.read_interleaved_stereo(rate, block.size() / 2, block.data());
        if (got == 0) break;
        all.insert(all.end(), block.begin(), block.begin() + long(2 * got));
    }
    Rendering r;
    size_t frames = all.size() / 2;
    r.seconds = double(frames) / rate;
    r.ended = frames < limit;
    double sum = 0.0;
    // The last two seconds are left out of the quiet count; a 70 s song has 3,087,000 frames, of
    // which 2,998,800 are counted.
    size_t quiet = 0, longest = 0, counted = frames > 2u * rate ? frames - 2u * rate : 0;
    for (size_t i = 0; i < frames; ++i) {
        float left = std::fabs(all[2 * i]), right = std::fabs(all[2 * i + 1]);
        r.peak = std::max(r.peak, std::max(left, right));
        sum += double(left) * left + double(right) * right;
        quiet = std::max(left, right) < 0.00316f ? quiet + 1 : 0;
        if (i < counted) longest = std::max(longest, quiet);
    }
    // The sum covers both channels and is divided by the number of samples, not frames; 1e-30
    // keeps log10 away from zero on pure silence.
    if (frames) r.rmsDb = 10.0 * std::log10(sum / double(all.size()) + 1e-30);
    r.longestQuiet = double(longest) / rate;
    return r;
}

void PrintTo(const SongCase& s, std::ostream* os) { *os << s.name; }

class SongFile : public ::testing::TestWithParam<SongCase> {};

TEST_P(SongFile, IsAnXmOfVersion0104)
{
    std::vector<char> bytes = readGameFile(GetParam().name);
    // The version bytes at 58 and 59 need the file to be at least that long.
    ASSERT_GT(bytes.size(), 336u) << GetParam().name << " is missing or cut short";
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 17), "Extended Module: ");
    EXPECT_EQ(bytes[37], 0x1a);
    // The two bytes are joined as a little-endian number.
    EXPECT_EQ(uint8_t(bytes[58]) | (uint8_t(bytes[59]) << 8), 0x0104);
}

TEST_P(SongFile, PlaysToAnEndAtTheIntendedLength)
{
    std::vector<char> bytes = readGameFile(GetParam().name);
    std::unique_ptr<openmpt::module> mod;
    ASSERT_NO_THROW(mod.reset(new openmpt::module(bytes))) << GetParam().name;
    EXPECT_EQ(mod->get_metadata("type"), "xm");
    double duration = mod->get_duration_seconds();
    EXPECT_GE(duration, GetParam().minSeconds);
    EXPECT_LE(duration, GetParam().maxSeconds);

    // maxSeconds + 30 gives a song that ends on time plenty of room, so reaching the limit means
    // it loops.
    Rendering r = render(*mod, GetParam().maxSeconds + 30.0);
    EXPECT_TRUE(r.ended) << "still playing after " << r.seconds << " s: the song loops";
    EXPECT_NEAR(r.seconds, duration, 1.0);
    EXPECT_LT(r.peak, 0.95f) << "clipping";
    EXPECT_GT(r.rmsDb, -30.0) << "too quiet";
    EXPECT_LT(r.longestQuiet, 1.0) << "falls silent in the middle";
}

INSTANTIATE_TEST_SUITE_P(Audio, SongFile, ::testing::ValuesIn(Songs),
                         [](const ::testing::TestParamInfo<SongCase>& info) {
                             std::string name = info.param.name;
                             // Test names keep only the part before the first dot, since gtest
                             // names may not contain '.'; mainMusic.xm becomes mainMusic.
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
