// GameProgress: how far the running game has come: score, lives, wave, the wave's shots and hits,
// and whether its two bonuses are still to be had.
#pragma once

#include <cstdint>

struct GameProgress {
    int score = 0;
    int lives = 3;
    int livesShown = 0;  // the lives the status bar showed when the lives animation last ran
    int wave = 1;
    int hits = 0;
    int shots = 0;
    bool greenZoneBonus = true;  // no centipede has entered the green zone this wave
    bool headsOnlyBonus = true;  // every centipede kill this wave was a head

    // A new game: 3 lives, score 0, wave 1.
    void reset();
    // The lives-changed animation is due: a new game, or a life lost since it last ran.
    bool livesAnimationDue() const { return livesShown != lives; }
    // The score, lives and wave folded into check, as a recorded game's loops are checked.
    std::uint32_t fold(std::uint32_t check) const;
};
