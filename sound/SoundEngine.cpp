// SoundEngine: everything that sounds: the effect mixer, the loaded samples and songs, and the
// final mix of effects and songs into the output's 16-bit stereo buffer.
#include "sound/SoundEngine.h"

#include "sound/SongModule.h"
#include "sound/SoundSample.h"

#include <algorithm>

namespace {
constexpr int kChunk = 1024;  // frames mixed per pass; larger requests are split
}

// Both buffers hold 2 * kChunk interleaved values, sized once so render allocates nothing while
// mixing.
SoundEngine::SoundEngine(int rate, int channels)
    : rate_(rate), mixer_(channels), acc_(2 * kChunk), songScratch_(2 * kChunk)
{
}

SoundEngine::~SoundEngine() = default;

void SoundEngine::keep(SoundSample* sample)
{
    // Null and an already-kept pointer are ignored, so one pointer never gets two owners and is
    // never freed twice.
    if (sample && !owns(sample)) samples_.emplace_back(sample);
}

void SoundEngine::keep(SongModule* song)
{
    if (song && !owns(song)) songs_.emplace_back(song);
}

bool SoundEngine::owns(const SoundSample* sample) const
{
    return sample && std::any_of(samples_.begin(), samples_.end(), [&](const auto& s) { return s.get() == sample; });
}

bool SoundEngine::owns(const SongModule* song) const
{
    return song && std::any_of(songs_.begin(), songs_.end(), [&](const auto& s) { return s.get() == song; });
}

bool SoundEngine::release(SoundSample* sample)
{
    auto it = std::find_if(samples_.begin(), samples_.end(), [&](const auto& s) { return s.get() == sample; });
    // A null or unknown pointer answers false and nothing is freed.
    if (!sample || it == samples_.end()) return false;
    // The mixer lets go of the sample before the unique_ptr frees it, so no channel keeps reading
    // freed frames.
    mixer_.forget(sample);
    samples_.erase(it);
    return true;
}

bool SoundEngine::release(SongModule* song)
{
    auto it = std::find_if(songs_.begin(), songs_.end(), [&](const auto& s) { return s.get() == song; });
    if (!song || it == songs_.end()) return false;
    // Songs are mixed only from songs_, so erasing it here stops and frees it at once.
    songs_.erase(it);
    return true;
}

void SoundEngine::render(int16_t* out, int frames)
{
    while (frames > 0) {
        int n = std::min(frames, kChunk);
        // Only the chunk's part of acc_ is cleared; effects go in first, then each song, then one
        // saturate, so clipping applies to the full sum. A 3000-frame request runs as 1024, 1024
        // and 952.
        std::fill(acc_.begin(), acc_.begin() + 2 * n, 0);
        mixer_.mixInto(acc_.data(), n);
        for (auto& song : songs_) song->mixInto(acc_.data(), n, rate_, songScratch_.data());
        Mixer::saturate(acc_.data(), out, size_t(2 * n));
        out += 2 * n;
        frames -= n;
    }
}

void SoundEngine::renderInto(void* self, int16_t* out, int frames)
{
    // self is the pointer FSOUND_Init passed to SoundOutput::open alongside this function.
    static_cast<SoundEngine*>(self)->render(out, frames);
}
