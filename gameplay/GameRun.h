// GameRun: one game through its own states, from a new game to its end: the wave's intro, the wave,
// the bonuses after a won wave, a lost life. A played game and a replayed one run it alike.
#pragma once

#include "gameplay/GameObjects.h"
#include "gameplay/GameState.h"

class GameRun {
public:
    // From NewGame to the game's end: GameOver, Menu (quit from the pause), or where it stood when
    // the program was asked to quit.
    static GameState play(GameObjects& game);
    // One of the game's own states (NewGame, StartWave, Playing, WaveWon, PlayerKilled); the next.
    static GameState step(GameState state, GameObjects& game);
    // Every object set up for the wave (a new wave, or the same one again after a lost life).
    static void setUpWave(GameObjects& game);
    // The state is one of the game's own, and the program goes on.
    static bool goesOn(GameState state);
};
