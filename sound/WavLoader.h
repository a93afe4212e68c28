// WavLoader: reads a PCM WAV file (8 or 16 bits, mono or stereo, 8 to 96 kHz, at most a minute)
// into a mono 16-bit sample at the mix rate. Headers no sound of the game can have are refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SoundSample;

class WavLoader {
public:
    static constexpr int MinRate = 8000;
    static constexpr int MaxRate = 96000;
    static constexpr int MaxChannels = 2;
    static constexpr int MaxSeconds = 60;

    // The file as a sample at `mixRate`; null when it is missing, truncated or not PCM WAV.
    static SoundSample* load(const char* file, int mixRate);
    // Decodes WAV bytes into mono frames at `mixRate`; false when the bytes are not usable.
    static bool decode(const uint8_t* bytes, size_t size, int mixRate, std::vector<int16_t>& out);

private:
    struct Format {
        int channels = 0;
        int rate = 0;
        int bits = 0;
    };
    static bool readFormat(const uint8_t* chunk, uint32_t size, Format& format);
    static void toMono(const uint8_t* data, size_t frames, const Format& format, std::vector<int16_t>& out);
    static void resample(std::vector<int16_t>& frames, int fromRate, int toRate);
};
