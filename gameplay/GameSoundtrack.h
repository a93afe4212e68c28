// GameSoundtrack: what a game sounds like, followed from its state after every pass of ticks. The
// effects it asked for (GameCues); in a wave the main music (round and round) at the slow motion's
// speed and the wasp's buzz while it flies (started again when another sound cut it); in the pause
// the effects held and the main music cross-faded into the pause music and back, at the level the
// pause has reached. The game itself never calls the mixer, so a copy of it steps in silence.
#pragma once

#include "gameplay/GamePhase.h"

struct GameObjects;
struct SoundSample;

class GameSoundtrack {
public:
    // Plays what the game's state asks for now (and takes its cues).
    void hear(GameObjects& game);
    // The game is left wherever it stood: the wave's and the pause's sounds end.
    void stop();

    int buzzChannel() const { return buzzChannel_; }

private:
    void enter(GamePhase::Kind from, GamePhase::Kind to);
    void waveBegins();
    void waveEnds();
    void pauseBegins();
    void pauseEnds();
    void followWave(GameObjects& game);
    void followFade(const PauseScreen& pause);
    void playEffects(GameObjects& game);
    void followSpeed(float speed);
    void buzz(SoundSample* wanted);

    GamePhase::Kind heard_ = GamePhase::Start;
    float musicSpeed_ = 1.0f;
    int buzzChannel_ = -1;
    bool mainPaused_ = false;
};
