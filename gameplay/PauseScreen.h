// PauseScreen: the last frame dimmed through a checkerboard with "Paused"; effects paused and the
// main music cross-faded into the pause music; fire resumes, a fresh Escape quits to the menu.
#pragma once

#include <allegro.h>

#include "gameplay/GameState.h"
#include "recording/RecordSeam.h"

class TextFx;
class Player;

class PauseScreen {
public:
    // escapeHeld: Escape is down as the pause begins (the press that opened it). The fade runs up
    // to the music volume the game follows (RecordSeam::musicVolume).
    explicit PauseScreen(bool escapeHeld);

    // The dimmed copy of frame with the texts on it (a new bitmap).
    static BITMAP* makePicture(BITMAP* frame, const TextFx& text);
    // One pass of input: Playing on fire, Menu on a fresh Escape (it wins), else Paused.
    GameState input(bool fire, bool escape);
    // One tick of the cross-fade towards the pause music.
    void fadeInTick();
    // One tick of the fade back to the main music; true while any of it is left.
    bool fadeBackTick();
    int level() const { return level_; }

private:
    void setVolumes();

    bool escHeld_;
    int top_;  // the level at which the main music is silent and paused
    int level_ = 0;
    int fadeCountdown_ = 10;
    GameState result_ = Paused;
};

// Runs the pause; returns Playing (resume) or Menu (quit). Puts the pointer back on the player.
GameState runPauseScreen(const TextFx& text, const Player& player);
