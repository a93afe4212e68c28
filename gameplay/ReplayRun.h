// ReplayRun: a recorded game played again through the game's own loops, from its new game to its
// end: on screen at the clock's pace (the attract mode), or headless as fast as it goes (tools, tests).
#pragma once

#include <string>
#include <vector>

#include "gameplay/GameObjects.h"

struct ReplayOutcome {
    bool loaded = false;       // the recording was whole and of this version
    bool followed = false;     // the game went the recorded way to its end
    bool matches = false;      // ... and ended with the recorded score, wave and ticks
    bool interrupted = false;  // a paced replay ended by the player's input
    std::string problem;       // why it did not match ("" when it did)
    int score = 0;
    int wave = 0;
    long ticks = 0;
    // What the recording says.
    int recordedScore = 0;
    int recordedWave = 0;
    long recordedTicks = 0;
};

class ReplayRun {
public:
    // Plays the recording on a copy of game's objects: game itself is left as it was. Paced, it is
    // shown and heard; unpaced, it touches nothing of the program's (no frame, no sound), so
    // several may run at once on threads of their own.
    static ReplayOutcome play(const GameObjects& game, const std::vector<unsigned char>& recording, bool paced);
};
