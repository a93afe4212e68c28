// RecordingCodec: variable-length numbers (7 bits a byte), zigzag signs, words and the checksum.
#include "recording/RecordingCodec.h"

// Gives the static array a definition, so code that takes its address still links under language
// rules older than C++17.
constexpr unsigned char RecordingCodec::Magic[4];

// Writes the low seven bits first; every byte except the last has its top bit set. For example,
// 300 is written as 0xAC then 0x02.
void RecordingCodec::putNumber(std::vector<unsigned char>& out, std::uint64_t value)
{
    while (value >= 0x80) {
        out.push_back(static_cast<unsigned char>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<unsigned char>(value));
}

void RecordingCodec::putSigned(std::vector<unsigned char>& out, std::int64_t value)
{
    // Zigzag puts the sign in the low bit (0→0, -1→1, 1→2, -2→3), so small numbers of either sign
    // take one byte.
    putNumber(out, (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

void RecordingCodec::putWord(std::vector<unsigned char>& out, std::uint32_t value)
{
    // Always writes four bytes, low byte first.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

bool RecordingCodec::getNumber(const std::vector<unsigned char>& in, std::size_t& at, std::uint64_t& value)
{
    value = 0;
    // Shifts 0 to 63 allow at most ten bytes; a tenth byte that still says more follows fails.
    for (int shift = 0; shift < 64; shift += 7) {
        if (at >= in.size()) return false;
        unsigned char b = in[at++];
        value |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return true;
    }
    return false;
}

bool RecordingCodec::getSigned(const std::vector<unsigned char>& in, std::size_t& at, std::int64_t& value)
{
    std::uint64_t raw = 0;
    if (!getNumber(in, at, raw)) return false;
    // Undoes the zigzag: raw 3 gives 1 ^ -1, which is -2.
    value = static_cast<std::int64_t>(raw >> 1) ^ -static_cast<std::int64_t>(raw & 1);
    return true;
}

bool RecordingCodec::getWord(const std::vector<unsigned char>& in, std::size_t& at, std::uint32_t& value)
{
    // The first test keeps size - at from wrapping below zero.
    if (at > in.size() || in.size() - at < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(in[at++]) << (8 * i);
    return true;
}

std::uint32_t RecordingCodec::checksum(const unsigned char* data, std::size_t size)
{
    std::uint32_t h = FoldStart;
    // This is the same step as fold, so the result equals folding each byte in turn from
    // FoldStart.
    for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
    return h;
}
