// Fixture sound files made in code: PCM WAV bytes and a tiny XM song with one looping square note.
#include "tests/sound/SoundFixtures.h"

namespace {

void put8(std::string& s, int v) { s.push_back(char(v & 0xFF)); }
void put16(std::string& s, int v) { put8(s, v); put8(s, v >> 8); }
void put32(std::string& s, uint32_t v) { put16(s, int(v & 0xFFFF)); put16(s, int(v >> 16)); }
void putText(std::string& s, const std::string& text, size_t width)
{
    std::string field = text.substr(0, width);
    field.resize(width, '\0');
    s += field;
}

std::string xmPattern(int rows)
{
    std::string cells;
    cells += std::string{char(49), char(1), 0, 0, 0};  // C-4, instrument 1
    for (int i = 1; i < 2 * rows; ++i) put8(cells, 0x80);  // every other cell of the two channels is empty
    std::string p;
    put32(p, 9);
    put8(p, 0);
    put16(p, rows);
    put16(p, int(cells.size()));
    return p + cells;
}

std::string xmInstrument()
{
    constexpr int kLength = 32;
    std::string h;
    put32(h, 263);
    putText(h, "square", 22);
    put8(h, 0);
    put16(h, 1);   // one sample
    put32(h, 40);  // sample header size
    h += std::string(96 + 48 + 48, '\0');
    h += std::string(16, '\0');  // envelope counts, points, types, vibrato, fadeout
    h.resize(263, '\0');
    put32(h, kLength);
    put32(h, 0);        // loop start
    put32(h, kLength);  // loop length
    put8(h, 64);        // volume
    put8(h, 0);
    put8(h, 1);    // 8-bit, forward loop
    put8(h, 128);  // centre
    put8(h, 0);
    put8(h, 0);
    putText(h, "", 22);
    int previous = 0;
    for (int i = 0; i < kLength; ++i) {  // delta-coded square wave
        int v = i < kLength / 2 ? 64 : -64;
        put8(h, v - previous);
        previous = v;
    }
    return h;
}

}  // namespace

std::string wavBytes(int channels, int bits, int rate, const std::vector<int>& values)
{
    int bytesPer = bits / 8;
    std::string data;
    for (int v : values) {
        if (bytesPer == 1) put8(data, v);
        else put16(data, v);
    }
    std::string s = "RIFF";
    put32(s, uint32_t(36 + data.size()));
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);
    put16(s, channels);
    put32(s, uint32_t(rate));
    put32(s, uint32_t(rate) * uint32_t(channels * bytesPer));
    put16(s, channels * bytesPer);
    put16(s, bits);
    s += "data";
    put32(s, uint32_t(data.size()));
    return s + data;
}

std::string tinyXm(int rows, int speed, int bpm)
{
    std::string s = "Extended Module: ";
    putText(s, "tiny", 20);
    put8(s, 0x1A);
    putText(s, "fixture", 20);
    put16(s, 0x0104);
    put32(s, 276);
    put16(s, 1);  // one order
    put16(s, 0);  // restart position
    put16(s, 2);  // channels
    put16(s, 1);  // patterns
    put16(s, 1);  // instruments
    put16(s, 1);  // linear frequencies
    put16(s, speed);
    put16(s, bpm);
    s += std::string(256, '\0');  // order table: pattern 0
    return s + xmPattern(rows) + xmInstrument();
}

double tinyXmSeconds(int rows, int speed, int bpm)
{
    return rows * speed * 2.5 / bpm;
}
