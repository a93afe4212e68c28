// WaveSound: what a wave sounds like, played from the game's state after each pass of ticks: the
// effects it asked for, the main music (round and round) at the slow motion's speed, and the
// wasp's buzz while it flies (started again when another sound cut it).
#pragma once

struct GameObjects;
struct SoundSample;

class WaveSound {
public:
    // The main music at full speed, started unless it plays.
    void begin();
    // Plays what the game asked for since the last call (and takes its cues).
    void hear(GameObjects& game);
    // The wave is left: the buzz stops, the music goes back to full speed.
    void end();

    int buzzChannel() const { return buzzChannel_; }

private:
    void playEffects(GameObjects& game);
    void followSpeed(float speed);
    void buzz(SoundSample* wanted);

    float musicSpeed_ = 1.0f;
    int buzzChannel_ = -1;
};
