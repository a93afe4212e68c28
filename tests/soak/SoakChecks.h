// SoakChecks: what must hold after every tick of the soak: the score never falls within a game,
// lives stay 0 to 3, the field holds no more red toadstools than the dragonfly's three a wave, and
// every object stays inside its own area; and after each lost life, that the game ends exactly
// when the last life is gone. A new object's area is one more row of the bounds table in
// SoakChecks.cpp.
#pragma once

#include <string>
#include <vector>

struct GameObjects;

class SoakChecks {
public:
    // A new game: the score may start again from 0.
    void newGame(const GameObjects& game);
    // Every check; the faults found, empty when all hold.
    std::vector<std::string> run(const GameObjects& game);
    // A life lost, and whether the game then ended; the faults found, empty when all hold.
    std::vector<std::string> afterLoss(const GameObjects& game, bool gameOver) const;

private:
    int lastScore_ = 0;
};
