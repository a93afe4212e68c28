// Mixer: the numbered effect channels; each plays one sample once, and the mix of all of them is
// added into a stereo buffer at the master volume.
#include "sound/Mixer.h"

#include "sound/ChannelCodes.h"
#include "sound/SoundSample.h"

#include <algorithm>

// Fewer than one channel is raised to one, so channelCount is never zero and the modulo in
// pickFree never divides by zero; Mixer(0) and Mixer(-5) both give one channel.
Mixer::Mixer(int channels) : channels_(size_t(std::max(channels, 1))) {}

int Mixer::play(int channel, const SoundSample* sample)
{
    if (!sample) return -1;
    // When pickFree finds nothing it gives -1, which valid rejects on the next line, so play
    // answers -1 and leaves every channel as it was; any other negative or too-large number fails
    // the same way.
    if (channel == FSOUND_FREE) channel = pickFree();
    if (!valid(channel)) return -1;
    Channel& c = channels_[size_t(channel)];
    c.sample = sample;
    c.position = 0;
    c.paused = false;
    return channel;
}

int Mixer::pickFree()
{
    // Tries each channel once, starting at nextFree_ and wrapping round: with 4 channels and
    // nextFree_ 3 the order is 3, 0, 1, 2. A paused channel with frames left counts as busy. The
    // hit moves nextFree_ one past it, so the next pick starts further on.
    int count = channelCount();
    for (int i = 0; i < count; ++i) {
        int channel = (nextFree_ + i) % count;
        if (!isPlaying(channel)) {
            nextFree_ = (channel + 1) % count;
            return channel;
        }
    }
    return -1;
}

bool Mixer::stop(int channel)
{
    if (!valid(channel)) return false;
    // A fresh Channel clears sample, position and pause together, so a stopped channel also loses
    // its pause.
    channels_[size_t(channel)] = Channel();
    return true;
}

bool Mixer::isPlaying(int channel) const
{
    if (!valid(channel)) return false;
    const Channel& c = channels_[size_t(channel)];
    // A channel whose sample was cleared at its end by mixChannel counts as free here and in
    // pickFree.
    return c.sample && c.position < c.sample->frames.size();
}

bool Mixer::setPaused(int channel, bool paused)
{
    if (channel == FSOUND_ALL) {
        // Idle channels get the flag too; play clears it when a sample starts there.
        for (Channel& c : channels_) c.paused = paused;
        return true;
    }
    if (!valid(channel)) return false;
    channels_[size_t(channel)].paused = paused;
    return true;
}

bool Mixer::isPaused(int channel) const
{
    return valid(channel) && channels_[size_t(channel)].paused;
}

const SoundSample* Mixer::sampleOn(int channel) const
{
    return isPlaying(channel) ? channels_[size_t(channel)].sample : nullptr;
}

void Mixer::forget(const SoundSample* sample)
{
    for (Channel& c : channels_) {
        if (c.sample == sample) c = Channel();
    }
}

void Mixer::stopAll()
{
    for (Channel& c : channels_) c = Channel();
}

void Mixer::setMasterVolume(int volume)
{
    volume_ = std::clamp(volume, 0, 255);
}

void Mixer::mixInto(int32_t* acc, int frames)
{
    if (frames <= 0) return;
    for (Channel& c : channels_) {
        // Paused channels are skipped whole, so their position stays put and they resume where
        // they stood.
        if (c.sample && !c.paused) mixChannel(c, acc, frames);
    }
}

void Mixer::mixChannel(Channel& channel, int32_t* acc, int frames)
{
    const std::vector<int16_t>& data = channel.sample->frames;
    size_t done = 0;
    while (channel.sample && done < size_t(frames)) {
        // Example for a looping 300-frame sample at position 200 asked for 512 frames: the first
        // pass adds 100 and wraps to 0, the second adds 300, the third adds 112 and leaves
        // position at 112.
        size_t left = data.size() - std::min(channel.position, data.size());
        size_t count = std::min(left, size_t(frames) - done);
        const int16_t* src = data.data() + channel.position;
        int32_t* out = acc + 2 * done;
        // At volume 0 nothing is added but the position still moves on, so effects keep time while
        // silent.
        if (volume_ > 0) {
            for (size_t i = 0; i < count; ++i) {
                // A sample value of 1000 at volume 128 adds 1000 * 128 / 255 = 501 to both left
                // and right.
                int32_t v = int32_t(src[i]) * volume_ / 255;
                out[2 * i] += v;
                out[2 * i + 1] += v;
            }
        }
        channel.position += count;
        done += count;
        if (channel.position < data.size()) continue;
        // An empty looping sample is dropped rather than wrapped, which would otherwise spin this
        // loop forever.
        if (channel.sample->loops && !data.empty())
            channel.position = 0;  // round again, with no gap
        else
            channel.sample = nullptr;  // ended: the channel is free
    }
}

void Mixer::render(int16_t* out, int frames)
{
    // Fixed chunks on the stack let any length be rendered without a heap buffer; acc is cleared
    // per chunk because mixInto only adds.
    constexpr int kChunk = 512;
    int32_t acc[2 * kChunk];
    while (frames > 0) {
        int n = std::min(frames, kChunk);
        std::fill(acc, acc + 2 * n, 0);
        mixInto(acc, n);
        saturate(acc, out, size_t(2 * n));
        out += 2 * n;
        frames -= n;
    }
}

void Mixer::saturate(const int32_t* acc, int16_t* out, size_t values)
{
    // Values are clamped only here, after every source is summed: 40000 becomes 32767 and -40000
    // becomes -32768.
    for (size_t i = 0; i < values; ++i) out[i] = int16_t(std::clamp<int32_t>(acc[i], -32768, 32767));
}
