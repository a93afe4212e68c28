// WavLoader: reads a PCM WAV file (8 or 16 bits, mono or stereo, 8 to 96 kHz, at most a minute)
// into a mono 16-bit sample at the mix rate.
#include "sound/WavLoader.h"

#include "sound/SoundSample.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Reads a whole file; false when it cannot be opened or read.
bool readFile(const char* file, std::vector<uint8_t>& bytes)
{
    FILE* f = std::fopen(file, "rb");
    if (!f) return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(f) : -1;
    ok = size >= 0 && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(size_t(size));
        ok = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    }
    std::fclose(f);
    return ok;
}

}  // namespace

SoundSample* WavLoader::load(const char* file, int mixRate)
{
    std::vector<uint8_t> bytes;
    if (!file || !readFile(file, bytes)) return nullptr;
    auto sample = std::make_unique<SoundSample>();
    if (!decode(bytes.data(), bytes.size(), mixRate, sample->frames)) return nullptr;
    return sample.release();  // the engine keeps it until FSOUND_Sample_Free
}

bool WavLoader::decode(const uint8_t* bytes, size_t size, int mixRate, std::vector<int16_t>& out)
{
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return false;
    Format format;
    const uint8_t* data = nullptr;
    uint32_t dataSize = 0;
    size_t at = 12;
    while (at + 8 <= size) {
        const uint8_t* chunk = bytes + at + 8;
        uint32_t chunkSize = le32(bytes + at + 4);
        if (chunkSize > size - at - 8) return false;  // cut short
        if (std::memcmp(bytes + at, "fmt ", 4) == 0 && !readFormat(chunk, chunkSize, format)) return false;
        if (std::memcmp(bytes + at, "data", 4) == 0) {
            data = chunk;
            dataSize = chunkSize;
        }
        at += 8 + size_t(chunkSize) + (chunkSize & 1);
    }
    if (!data || format.channels == 0) return false;
    size_t frameBytes = size_t(format.channels) * (format.bits / 8);
    size_t frames = dataSize / frameBytes;
    if (frames > size_t(MaxSeconds) * size_t(format.rate)) return false;  // longer than any sound of the game
    toMono(data, frames, format, out);
    resample(out, format.rate, mixRate);
    return true;
}

bool WavLoader::readFormat(const uint8_t* chunk, uint32_t size, Format& format)
{
    if (size < 16) return false;
    uint16_t tag = le16(chunk);
    if (tag == kFormatExtensible && size >= 26) tag = le16(chunk + 24);  // sub-format's first field
    format.channels = le16(chunk + 2);
    format.rate = int(le32(chunk + 4));
    format.bits = le16(chunk + 14);
    return tag == kFormatPcm && format.channels >= 1 && format.channels <= MaxChannels &&
           format.rate >= MinRate && format.rate <= MaxRate && (format.bits == 8 || format.bits == 16);
}

// 8-bit WAV data is unsigned, 16-bit is signed little-endian; channels are averaged.
void WavLoader::toMono(const uint8_t* data, size_t frames, const Format& format, std::vector<int16_t>& out)
{
    out.resize(frames);
    const uint8_t* p = data;
    for (size_t i = 0; i < frames; ++i) {
        int sum = 0;
        for (int c = 0; c < format.channels; ++c) {
            if (format.bits == 8) {
                sum += (int(*p) - 128) * 256;
                p += 1;
            } else {
                sum += int16_t(le16(p));
                p += 2;
            }
        }
        out[i] = int16_t(sum / format.channels);
    }
}

// Linear interpolation; a sample already at the mix rate is kept as it is.
void WavLoader::resample(std::vector<int16_t>& frames, int fromRate, int toRate)
{
    if (fromRate == toRate || frames.empty() || toRate <= 0) return;
    size_t count = size_t(uint64_t(frames.size()) * uint64_t(toRate) / uint64_t(fromRate));
    if (count == 0) count = 1;
    std::vector<int16_t> out(count);
    uint64_t step = (uint64_t(fromRate) << 32) / uint64_t(toRate);  // source frames per output frame, 32.32
    uint64_t pos = 0;
    size_t last = frames.size() - 1;
    for (size_t i = 0; i < count; ++i, pos += step) {
        size_t at = size_t(pos >> 32);
        if (at >= last) {
            out[i] = frames[last];
            continue;
        }
        int64_t frac = int64_t(pos & 0xFFFFFFFFu);
        int64_t a = frames[at];
        int64_t b = frames[at + 1];
        out[i] = int16_t(a + (((b - a) * frac) >> 32));
    }
    frames.swap(out);
}
