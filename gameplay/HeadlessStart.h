// HeadlessStart: a game brought up without a display, for the programs that play or replay games
// headless (the replay tool, the fuzzer).
#pragma once

#include "gameplay/GameObjects.h"

class HeadlessStart {
public:
    // Allegro with no system driver and 32-bit colour, folder as the working folder, then the status
    // bar's font, the shared pictures, the back buffer and the game's objects. Allegro and the back
    // buffer are kept when a game before this one brought them up. False, with a message naming
    // program, when Allegro or the folder cannot be had.
    static bool begin(GameObjects& game, const char* folder, const char* program);
};
