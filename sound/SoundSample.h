// SoundSample: one loaded effect, 16-bit mono frames already at the output's mix rate.
#pragma once

#include <cstdint>
#include <vector>

struct SoundSample {
    std::vector<int16_t> frames;
    bool loops = false;  // plays round and round until stopped
};
