// Sound effects as built: each WAV is 16-bit mono 44100 Hz PCM, of a sensible length, loud but
// below full scale, without an offset, starting and ending at silence; the two wasp buzzes loop
// without a click and the slow one is lower than the normal one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Wav {
    bool riff = false;
    int format = 0, channels = 0, rate = 0, bits = 0, blockAlign = 0;
    std::vector<int16_t> samples;
};

uint32_t le32(const std::vector<uint8_t>& b, size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}

int le16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }

// Reads the chunks of a RIFF WAVE file from the game folder; an empty result when unreadable.
Wav readWav(const std::string& name)
{
    std::ifstream in(std::string(GAME_DIR) + "/" + name, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav wav;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE" || le32(b, 4) + 8 != b.size())
        return wav;
    wav.riff = true;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
        size_t size = le32(b, at + 4), body = at + 8;
        if (body + size > b.size()) return Wav();
        if (id == "fmt " && size >= 16) {
            wav.format = le16(b, body);
            wav.channels = le16(b, body + 2);
            wav.rate = int(le32(b, body + 4));
            wav.blockAlign = le16(b, body + 12);
            wav.bits = le16(b, body + 14);
        }
        if (id == "data")
            for (size_t i = 0; i + 1 < size; i += 2) wav.samples.push_back(int16_t(le16(b, body + i)));
        at = body + size + (size & 1);
    }
    return wav;
}

double seconds(const Wav& w) { return double(w.samples.size()) / 44100.0; }

int peakOf(const std::vector<int16_t>& s)
{
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    return peak;
}

// Fundamental in Hz from the strongest autocorrelation lag between 40 and 400 Hz.
double pitchOf(const std::vector<int16_t>& s)
{
    size_t window = 8192, bestLag = 0;
    double best = -1e300;
    for (size_t lag = 44100 / 400; lag <= 44100 / 40; ++lag) {
        double sum = 0.0;
        for (size_t i = 2000; i < 2000 + window; ++i) sum += double(s[i]) * s[i + lag];
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    return 44100.0 / double(bestLag);
}

struct Effect {
    const char* name;
    double minSeconds, maxSeconds;
};

const Effect Effects[] = {
    {"ding.wav", 0.3, 1.5},           {"fire.wav", 0.05, 0.3},          {"bulletHit.wav", 0.1, 0.5},
    {"mushroomExplode.wav", 0.1, 0.5}, {"poisonExplode.wav", 0.4, 1.5}, {"playerExplode.wav", 1.0, 2.5},
    {"waspBuzzNormal.wav", 0.8, 1.3}, {"waspBuzzSlow.wav", 0.8, 1.3},
};

void PrintTo(const Effect& e, std::ostream* os) { *os << e.name; }

class EffectFile : public ::testing::TestWithParam<Effect> {};

TEST_P(EffectFile, IsSixteenBitMonoPcmAt44100)
{
    Wav w = readWav(GetParam().name);
    ASSERT_TRUE(w.riff) << GetParam().name << " is missing or not a whole RIFF WAVE file";
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 44100);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.blockAlign, 2);
    EXPECT_GE(seconds(w), GetParam().minSeconds);
    EXPECT_LE(seconds(w), GetParam().maxSeconds);
}

TEST_P(EffectFile, IsLoudButBelowFullScaleWithoutOffset)
{
    Wav w = readWav(GetParam().name);
    ASSERT_FALSE(w.samples.empty());
    double peakDb = 20.0 * std::log10(peakOf(w.samples) / 32768.0);
    EXPECT_GT(peakDb, -6.0) << "too quiet";
    EXPECT_LT(peakDb, -1.0) << "too close to clipping";
    double sum = 0.0;
    for (int16_t v : w.samples) sum += v;
    EXPECT_LT(std::fabs(sum / double(w.samples.size())), 0.005 * 32768) << "DC offset";
}

TEST_P(EffectFile, StartsAndEndsAtSilence)
{
    Wav w = readWav(GetParam().name);
    ASSERT_GT(w.samples.size(), 200u);
    // A click is a jump from silence within a fraction of a millisecond; a fast attack is not.
    std::vector<int16_t> head(w.samples.begin(), w.samples.begin() + 5);
    std::vector<int16_t> tail(w.samples.end() - 5, w.samples.end());
    EXPECT_LT(peakOf(head), 1600) << "a click at the start";
    EXPECT_LT(peakOf(tail), 1600) << "a click at the end";
    EXPECT_LT(std::abs(int(w.samples.front())), 100);
    EXPECT_LT(std::abs(int(w.samples.back())), 100);
}

INSTANTIATE_TEST_SUITE_P(Audio, EffectFile, ::testing::ValuesIn(Effects),
                         [](const ::testing::TestParamInfo<Effect>& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

// The wasp replays its buzz the moment it ends: joined to itself, the step across the seam is
// no bigger than the steps inside the sound, so there is no click.
TEST(AudioWaspBuzz, JoinsItselfWithoutAClick)
{
    for (const char* name : {"waspBuzzNormal.wav", "waspBuzzSlow.wav"}) {
        Wav w = readWav(name);
        ASSERT_GT(w.samples.size(), 44100u / 2) << name;
        int biggestStep = 0;
        for (size_t i = 1; i < w.samples.size(); ++i)
            biggestStep = std::max(biggestStep, std::abs(w.samples[i] - w.samples[i - 1]));
        int seam = std::abs(w.samples.front() - w.samples.back());
        EXPECT_LE(seam, biggestStep / 4) << name;
        // And it keeps buzzing up to the seam: the last and first 50 ms are not silent.
        std::vector<int16_t> head(w.samples.begin(), w.samples.begin() + 2205);
        std::vector<int16_t> tail(w.samples.end() - 2205, w.samples.end());
        EXPECT_GT(peakOf(head), 3000) << name;
        EXPECT_GT(peakOf(tail), 3000) << name;
    }
}

TEST(AudioWaspBuzz, SlowBuzzIsLower)
{
    Wav normal = readWav("waspBuzzNormal.wav"), slow = readWav("waspBuzzSlow.wav");
    ASSERT_GT(normal.samples.size(), 12000u);
    ASSERT_GT(slow.samples.size(), 12000u);
    EXPECT_LT(pitchOf(slow.samples), 0.75 * pitchOf(normal.samples));
}

}  // namespace
