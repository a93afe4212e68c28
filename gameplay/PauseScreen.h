// PauseScreen: the last frame dimmed through a checkerboard with "Paused", and the cross-fade from
// the main music into the pause music as a level the game's sound follows; fire resumes, a fresh
// Escape quits to the menu.
#pragma once

#include <allegro.h>

#include "gameplay/GameState.h"

class TextFx;

class PauseScreen {
public:
    // escapeHeld: Escape is down as the pause begins (the press that opened it). top: the music
    // volume the game follows, which the fade runs up to.
    PauseScreen(bool escapeHeld, int top);

    // The dimmed copy of frame with the texts on it (a new bitmap).
    static BITMAP* makePicture(BITMAP* frame, const TextFx& text);
    // One pass of input: Playing on fire, Menu on a fresh Escape (it wins), else Paused.
    GameState input(bool fire, bool escape);
    // One tick of the cross-fade towards the pause music.
    void fadeInTick();
    // One tick of the fade back to the main music; true while any of it is left.
    bool fadeBackTick();
    // How far the cross-fade has come: 0 (main music only) to top (pause music only).
    int level() const { return level_; }
    int top() const { return top_; }

private:
    bool escHeld_;
    int top_;  // the level at which the main music is silent and paused
    int level_ = 0;
    int fadeCountdown_ = 10;
    GameState result_ = Paused;
};
