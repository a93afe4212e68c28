// SampleMaker: synthesises an instrument's samples: a band-limited single period, three detuned
// periods for a chorus, or a makesounds recipe; tuned so that XM note C4 sounds at middle C.
// A looped wave gets one sample per octave it plays in, each with only the harmonics that stay
// below the top of hearing, so high notes do not fold back into harsh false tones.
#pragma once

#include "tools/makesongs/Song.h"

#include <cstdint>
#include <string>
#include <vector>

struct SampleData {
    std::vector<int16_t> frames;
    bool loop = false;
    uint32_t loopStart = 0, loopLength = 0;  // in frames
    int relativeNote = 0, fineTune = 0;      // XM tuning
};

// The samples of one instrument and which of them each of the 96 notes plays.
struct InstrumentSamples {
    std::vector<SampleData> samples;
    uint8_t keymap[96] = {};
};

class SampleMaker {
public:
    static constexpr int Period = 256;  // frames in one period of a looped wave

    // Samples for notes lowNote..highNote (XM numbers); false with a message when a recipe
    // cannot be read.
    static bool make(const InstrumentDef& inst, int lowNote, int highNote, InstrumentSamples& out,
                     std::string& error);

private:
    static void makeLooped(const InstrumentDef& inst, int harmonicLimit, SampleData& out);
    static int harmonicLimit(const InstrumentDef& inst, int topNote);
    static std::vector<double> harmonics(const InstrumentDef& inst, int limit);
    static std::vector<double> additive(const std::vector<double>& amps, const std::vector<double>& cycles,
                                        size_t frames);
    static bool fromRecipe(const InstrumentDef& inst, SampleData& out, std::string& error);
    static void tune(SampleData& out, double rateAtBaseNote, int baseNote);
    static std::vector<int16_t> toFrames(const std::vector<double>& wave);
};
