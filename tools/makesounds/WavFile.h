// WavFile: writes 16-bit mono PCM samples as a RIFF WAVE file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class WavFile {
public:
    // False when the file cannot be written.
    static bool write(const std::string& path, const std::vector<int16_t>& samples, int rate);
};
