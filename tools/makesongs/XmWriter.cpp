// XmWriter: little-endian fields at the offsets FastTracker 2 uses; sample data delta-coded.
#include "tools/makesongs/XmWriter.h"

#include <algorithm>
#include <string>

namespace {

// Bytes in each instrument header before its sample headers; instrument() pads to this size.
const uint32_t InstrumentHeaderSize = 263;
const uint32_t SampleHeaderSize = 40;

// Only the low byte is kept, so a negative value such as a fine tune of -16 goes out as its
// two's-complement byte 0xF0.
void put8(std::vector<uint8_t>& b, int v) { b.push_back(uint8_t(v)); }

// Little-endian: 0x0104 goes out as 04 01.
void put16(std::vector<uint8_t>& b, int v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(unsigned(v) >> 8));
}

void put32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// A text field of fixed size, padded with zeros.
void putText(std::vector<uint8_t>& b, const std::string& text, size_t size)
{
    for (size_t i = 0; i < size; ++i) b.push_back(i < text.size() ? uint8_t(text[i]) : 0);
}

}  // namespace

void XmWriter::header(const Song& song, const Arrangement& arrangement, std::vector<uint8_t>& out)
{
    // The fixed 60 bytes before the size field: ID text, title, 0x1a, tracker name and version.
    putText(out, "Extended Module: ", 17);
    putText(out, song.title, 20);
    put8(out, 0x1a);
    putText(out, "makesongs", 20);
    put16(out, 0x0104);
    put32(out, 276);  // header size from this field on
    put16(out, int(arrangement.order.size()));
    put16(out, 0);    // restart position
    put16(out, arrangement.channels);
    put16(out, int(arrangement.patterns.size()));
    put16(out, int(song.instruments.size()));
    put16(out, 1);    // linear frequency table
    put16(out, song.speed);
    put16(out, song.bpm);
    // The order table has 256 entries; unused ones are zero.
    for (size_t i = 0; i < 256; ++i) put8(out, i < arrangement.order.size() ? arrangement.order[i] : 0);
}

// Every cell packed: a mask byte telling which of its five fields follow.
void XmWriter::pattern(const Grid& grid, std::vector<uint8_t>& out)
{
    std::vector<uint8_t> data;
    for (const auto& row : grid)
        for (const Cell& c : row) {
            const uint8_t fields[5] = {c.note, c.instrument, c.volume, c.effect, c.param};
            // Bit 7 marks a packed cell and bits 0..4 say which of note, instrument, volume,
            // effect and param follow; an empty cell is the single byte 0x80.
            uint8_t mask = 0x80;
            for (int f = 0; f < 5; ++f)
                if (fields[f]) mask |= uint8_t(1 << f);
            data.push_back(mask);
            for (int f = 0; f < 5; ++f)
                if (fields[f]) data.push_back(fields[f]);
        }
    // Pattern header: its length 9, packing type 0, row count and packed data size.
    put32(out, 9);
    put8(out, 0);
    put16(out, int(grid.size()));
    put16(out, int(data.size()));
    out.insert(out.end(), data.begin(), data.end());
}

void XmWriter::instrument(const InstrumentDef& inst, const InstrumentSamples& samples, std::vector<uint8_t>& out)
{
    size_t start = out.size();
    put32(out, InstrumentHeaderSize);
    putText(out, inst.name, 22);
    put8(out, 0);
    put16(out, int(samples.samples.size()));
    put32(out, SampleHeaderSize);
    out.insert(out.end(), samples.keymap, samples.keymap + 96);
    for (size_t i = 0; i < 12; ++i) {
        bool used = i < inst.envelope.size();
        put16(out, used ? inst.envelope[i].first : 0);
        put16(out, used ? inst.envelope[i].second : 0);
    }
    out.insert(out.end(), 48, 0);  // no panning envelope
    put8(out, int(inst.envelope.size()));
    put8(out, 0);
    // A negative sustain, meaning none, is written as point 0; the type byte below tells whether
    // it is used.
    put8(out, std::max(inst.sustain, 0));
    put8(out, 0);
    put8(out, 0);
    out.insert(out.end(), 3, 0);
    // Envelope type: bit 0 turns the volume envelope on, bit 1 adds the sustain point.
    put8(out, inst.envelope.empty() ? 0 : 1 | (inst.sustain >= 0 ? 2 : 0));
    put8(out, 0);
    put8(out, inst.vibType);
    put8(out, inst.vibSweep);
    put8(out, inst.vibDepth);
    put8(out, inst.vibRate);
    put16(out, inst.fadeout);
    // The fields above take 241 bytes; resizing pads the rest of the 263 with zeros.
    out.resize(start + InstrumentHeaderSize, 0);
    // All sample headers come first, then all sample data in the same order.
    for (const SampleData& s : samples.samples) sampleHeader(inst, s, out);
    for (const SampleData& s : samples.samples) {
        int16_t last = 0;
        for (int16_t v : s.frames) {
            // Each value is the difference from the previous frame, wrapped to 16 bits: frames
            // 100, 90 store 100 and -10.
            put16(out, uint16_t(v - last));
            last = v;
        }
    }
}

void XmWriter::sampleHeader(const InstrumentDef& inst, const SampleData& sample, std::vector<uint8_t>& out)
{
    // Lengths and loop points are in bytes, two per 16-bit frame.
    put32(out, uint32_t(sample.frames.size() * 2));
    put32(out, sample.loopStart * 2);
    put32(out, sample.loopLength * 2);
    put8(out, inst.volume);
    put8(out, sample.fineTune);
    put8(out, 0x10 | (sample.loop ? 1 : 0));  // 16-bit, forward loop
    put8(out, inst.pan);
    put8(out, sample.relativeNote);
    put8(out, 0);
    putText(out, inst.name, 22);
}

std::vector<uint8_t> XmWriter::write(const Song& song, const Arrangement& arrangement,
                                     const std::vector<InstrumentSamples>& samples)
{
    std::vector<uint8_t> out;
    header(song, arrangement, out);
    for (const Grid& g : arrangement.patterns) pattern(g, out);
    // samples is indexed like song.instruments and needs an entry for each.
    for (size_t i = 0; i < song.instruments.size(); ++i) instrument(song.instruments[i], samples[i], out);
    return out;
}
