// SoakGame: whole games through the game's own loops (wave intro, tile transitions, lives animation,
// waves, pause screen, bonus screen), headless, played by a soak hand in passes of a few ticks as a
// busy machine gives them, and recorded as the game records every game.
#pragma once

#include <random>
#include <vector>

#include "gameplay/GameObjects.h"
#include "gameplay/GameState.h"
#include "recording/RecordSeam.h"
#include "tests/soak/SoakHand.h"

class SoakGame {
public:
    SoakGame(GameObjects& game, unsigned seed, SoakHand::Input input = SoakHand::Mouse);
    ~SoakGame();
    SoakGame(const SoakGame&) = delete;
    SoakGame& operator=(const SoakGame&) = delete;

    // Plays one game from a new game to its end: game over, or a quit from the pause screen once
    // `quitAfter` ticks have passed. Returns its recording.
    std::vector<unsigned char> play(long quitAfter);

    // The game as it ended.
    int score = 0;
    int wave = 0;
    long ticks = 0;
    GameState end = Menu;
    int pauses = 0;
    int deaths = 0;
    int wavesWon = 0;

private:
    int pass();
    void waveInput(int n);
    void pauseInput();
    void pressAfter(int passes, bool& pressed, bool release);

    GameObjects& game_;
    RecordSeam* seam_ = nullptr;  // the seam of the game being played
    SoakHand hand_;
    std::mt19937 rng_;
    long quitAfter_ = 0;
    int loopPasses_ = 0;  // passes of the current loop so far
    int lastLoop_ = -1;
    int waitPasses_ = 0;  // intro, bonus and pause: passes before the next press
    bool quitting_ = false;
};
