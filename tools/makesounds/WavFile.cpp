// WavFile: a 44-byte canonical header ("fmt " of 16 bytes, then "data") and little-endian samples.
#include "tools/makesounds/WavFile.h"

#include <cstdio>

namespace {

void put32(std::vector<uint8_t>& b, uint32_t v)
{
    // Writes the least significant byte first, as RIFF requires.
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

void put16(std::vector<uint8_t>& b, uint16_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void putTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

}  // namespace

bool WavFile::write(const std::string& path, const std::vector<int16_t>& samples, int rate)
{
    // Each mono 16-bit sample takes two bytes.
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> b;
    putTag(b, "RIFF");
    // The RIFF size counts the bytes after this field: "WAVE" (4), the fmt chunk (8 + 16) and the
    // data header (8), which make 36, plus the data.
    put32(b, 36 + dataBytes);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, uint32_t(rate));
    // The byte rate is the sample rate times the block align of 2 bytes set just below.
    put32(b, uint32_t(rate) * 2);
    put16(b, 2);
    put16(b, 16);
    putTag(b, "data");
    put32(b, dataBytes);
    // The cast to uint16_t keeps the two's-complement bit pattern of each sample.
    for (int16_t s : samples) put16(b, uint16_t(s));
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    // The result of fclose is checked too, since buffered data is flushed on close and that can
    // fail.
    return std::fclose(f) == 0 && ok;
}
