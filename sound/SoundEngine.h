// SoundEngine: everything that sounds: the effect mixer, the loaded samples and songs, and the
// final mix of effects and songs into the output's 16-bit stereo buffer.
#pragma once

#include "sound/Mixer.h"

#include <cstdint>
#include <memory>
#include <vector>

class SongModule;
struct SoundSample;

class SoundEngine {
public:
    SoundEngine(int rate, int channels);
    ~SoundEngine();
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;

    int rate() const { return rate_; }
    Mixer& mixer() { return mixer_; }

    // Takes ownership; the engine frees whatever is still kept when it goes.
    void keep(SoundSample* sample);
    void keep(SongModule* song);
    bool owns(const SoundSample* sample) const;
    bool owns(const SongModule* song) const;
    // Stops and frees; false when the engine does not hold it.
    bool release(SoundSample* sample);
    bool release(SongModule* song);

    // Mixes `frames` stereo frames of effects and songs into out, saturated to 16 bits.
    void render(int16_t* out, int frames);
    // SoundOutput's render function; `self` is the engine.
    static void renderInto(void* self, int16_t* out, int frames);

private:
    int rate_;
    Mixer mixer_;
    std::vector<std::unique_ptr<SoundSample>> samples_;
    std::vector<std::unique_ptr<SongModule>> songs_;
    std::vector<int32_t> acc_;
    std::vector<int16_t> songScratch_;
};
