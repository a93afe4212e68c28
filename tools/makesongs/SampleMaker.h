// SampleMaker: synthesises an instrument's sample: a band-limited single period, three detuned
// periods for a chorus, or a makesounds recipe; tuned so that XM note C4 sounds at middle C.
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

class SampleMaker {
public:
    static constexpr int Period = 256;  // frames in one period of a looped wave

    // False with a message when a recipe cannot be read.
    static bool make(const InstrumentDef& inst, SampleData& out, std::string& error);

private:
    static std::vector<double> harmonics(const InstrumentDef& inst);
    static std::vector<double> additive(const std::vector<double>& amps, const std::vector<double>& cycles,
                                        size_t frames);
    static bool fromRecipe(const InstrumentDef& inst, SampleData& out, std::string& error);
    static void tune(SampleData& out, double rateAtBaseNote, int baseNote);
    static std::vector<int16_t> toFrames(const std::vector<double>& wave);
};
