// XmWriter: the bytes of a FastTracker 2 module (format version 0x0104): header, packed
// patterns, and the instruments with their 16-bit samples.
#pragma once

#include "tools/makesongs/Arrangement.h"
#include "tools/makesongs/SampleMaker.h"
#include "tools/makesongs/Song.h"

#include <cstdint>
#include <vector>

class XmWriter {
public:
    static std::vector<uint8_t> write(const Song& song, const Arrangement& arrangement,
                                      const std::vector<InstrumentSamples>& samples);

private:
    static void header(const Song& song, const Arrangement& arrangement, std::vector<uint8_t>& out);
    static void pattern(const Grid& grid, std::vector<uint8_t>& out);
    static void instrument(const InstrumentDef& inst, const InstrumentSamples& samples, std::vector<uint8_t>& out);
    static void sampleHeader(const InstrumentDef& inst, const SampleData& sample, std::vector<uint8_t>& out);
};
