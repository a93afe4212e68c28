// SongModule: one XM song played once through libopenmpt, with its own volume, tempo and pause.
#pragma once

#include <cstdint>

struct openmpt_module;

class SongModule {
public:
    // The song in the file; null when it is missing or not a module libopenmpt can play.
    static SongModule* load(const char* file);
    ~SongModule();
    SongModule(const SongModule&) = delete;
    SongModule& operator=(const SongModule&) = delete;

    // Starts from the beginning, unpaused.
    void play();
    void stop();
    // True from play until stop or the song's end (paused counts as playing).
    bool isPlaying() const { return playing_; }
    // True once the song has played to its end (until the next play).
    bool isFinished() const { return finished_; }
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }
    // 0..255, values outside are clamped.
    void setVolume(int volume);
    int volume() const { return volume_; }
    // Tempo factor 0.5..1.0, values outside are clamped; the pitch stays.
    void setSpeed(float speed);
    float speed() const { return speed_; }
    // Length at normal tempo, in seconds.
    double durationSeconds() const;

    // Adds the next `frames` stereo frames at `rate` into acc, using `scratch` (at least
    // 2 * frames values) for libopenmpt's output. Does nothing unless playing and not paused.
    void mixInto(int32_t* acc, int frames, int rate, int16_t* scratch);

private:
    explicit SongModule(openmpt_module* module);

    openmpt_module* module_;
    bool playing_ = false;
    bool finished_ = false;
    bool paused_ = false;
    int volume_ = 255;
    float speed_ = 1.0f;
};
