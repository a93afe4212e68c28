// GameChecked: while it lives, the recording seam folds this game's score, lives and wave into the
// check of every loop it records or replays; it lets go of the game when it goes.
#pragma once

#include "gameplay/GameProgress.h"

class GameChecked {
public:
    explicit GameChecked(const GameProgress& progress);
    ~GameChecked();
    GameChecked(const GameChecked&) = delete;
    GameChecked& operator=(const GameChecked&) = delete;
};
