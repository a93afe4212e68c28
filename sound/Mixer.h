// Mixer: the numbered effect channels; each plays one sample once (or, for a looping sample, until
// stopped), and the mix of all of them is added into a stereo buffer at the master volume.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SoundSample;

class Mixer {
public:
    explicit Mixer(int channels);

    int channelCount() const { return int(channels_.size()); }
    // Starts a sample from its first frame. channel -1 picks a free channel (the next one after
    // the last picked, so different kinds of effect keep apart); a channel number cuts whatever
    // played there. Returns the channel used, or -1.
    int play(int channel, const SoundSample* sample);
    bool stop(int channel);
    // True while the channel has frames left to play, paused or not.
    bool isPlaying(int channel) const;
    // Pauses or resumes one channel, or every channel with channel -3.
    bool setPaused(int channel, bool paused);
    bool isPaused(int channel) const;
    // The sample the channel is playing (paused or not), null when it plays nothing.
    const SoundSample* sampleOn(int channel) const;
    // Stops every channel that plays this sample (before it is freed).
    void forget(const SoundSample* sample);
    void stopAll();
    // 0..255, values outside are clamped.
    void setMasterVolume(int volume);
    int masterVolume() const { return volume_; }

    // Adds `frames` stereo frames of every playing channel into acc (left, right interleaved)
    // and moves the channels on by that much.
    void mixInto(int32_t* acc, int frames);
    // Renders `frames` stereo frames of the effects alone into out, saturated to 16 bits.
    void render(int16_t* out, int frames);
    // Copies a mix to 16 bits, holding values beyond the range at its ends.
    static void saturate(const int32_t* acc, int16_t* out, size_t values);

private:
    struct Channel {
        const SoundSample* sample = nullptr;
        size_t position = 0;
        bool paused = false;
    };
    bool valid(int channel) const { return channel >= 0 && channel < channelCount(); }
    int pickFree();
    void mixChannel(Channel& channel, int32_t* acc, int frames);

    std::vector<Channel> channels_;
    int nextFree_ = 0;
    int volume_ = 255;
};
