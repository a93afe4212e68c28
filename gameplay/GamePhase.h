// GamePhase: where one game stands between its screens: which of its own states it is in (the wave's
// intro and its reveal, the lives animation, the wave, the pause and its end, the bonuses) and that
// state's counters. A plain value, part of the game's, so a game put back goes on in the same state.
#pragma once

#include "gameplay/BonusScreen.h"
#include "gameplay/GameState.h"
#include "gameplay/PauseScreen.h"
#include "gameplay/TileTransition.h"

struct GamePhase {
    enum Kind : int {
        Start,         // a new game, before its first wave
        IntroReveal,   // the wave's intro picture revealed over the last screen
        IntroRelease,  // the intro waits for fire and Escape to be let go
        IntroWait,     // then for a press, five seconds at most
        WaveReveal,    // the wave's first picture revealed
        Lives,         // a life flies from the status bar to the shooter's place
        Wave,          // the wave is played
        Pause,         // the pause screen
        ResumeWait,    // the pause is left: Escape is let go
        FadeBack,      // the music fades back from the pause's
        Bonus,         // the bonuses after a won wave
        Ended,         // the game is over or left: `end` says which
    };

    Kind kind = Start;
    GameState end = Playing;  // once Ended: GameOver, or Menu (quit from the pause, or left)
    TileTransition transition;
    int waited = 0;            // the intro's ticks waited; the pause's end's ticks held over
    bool resumed = false;      // the wave goes on from the pause: its next pass does not look at Escape
    PauseScreen pause{false, 0};
    GameState pauseResult = Paused;
    BonusScreen bonus;
};
