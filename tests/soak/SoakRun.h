// SoakRun: whole games of the real objects with scripted input and no window, in the state flow of
// the game (new game, wave set-up, the wave ticked frame by frame, bonus, lost life, game over,
// now and then a quit to the menu, or giving up a wave that does not end), checking the invariants
// after every tick.
#pragma once

#include <string>
#include <vector>

#include "gameplay/GameObjects.h"
#include "gameplay/GameState.h"
#include "recording/LiveSeam.h"
#include "tests/soak/SoakChecks.h"
#include "tests/soak/SoakHand.h"

class WaveLoop;

class SoakRun {
public:
    SoakRun(GameObjects& game, unsigned seed);
    // Plays until `ticks` simulated ticks have passed; false at the first broken invariant.
    bool play(long ticks);

    long ticks = 0;
    int wavesPlayed = 0;
    int wavesWon = 0;
    int deaths = 0;
    int gamesStarted = 0;
    int gamesOver = 0;
    int gamesQuit = 0;      // quits to the menu, given-up waves included
    int wavesGivenUp = 0;   // waves nobody ended in ten simulated minutes
    std::string lastGiveUp;
    int highestWave = 0;
    int bestScore = 0;
    std::string fault;

private:
    GameState step(GameState state);
    GameState playWave();
    void runLivesAnimation();
    void runBonus();
    bool check();
    bool report(const std::vector<std::string>& faults);
    std::string chainsNow() const;

    GameObjects& game_;
    LiveSeam seam_;  // the hand plays straight into the objects: nothing is recorded
    SoakHand hand_;
    SoakChecks checks_;
};
