// StateMachine: the top-level states of the program, from the main menu through waves to quitting.
#pragma once

#include "shell/GameObjects.h"
#include "shell/Globals.h"
#include "shell/RecordingCodec.h"

#include <vector>

// Resets the running game for a new one: 3 lives, score 0, wave 1.
void resetGame();
// One dispatch of the state machine; returns the next state.
GameState runState(GameState state, GameObjects& game);
// Sets up every object for the wave (a new wave, or the same one again after a lost life).
void setUpWave(GameObjects& game);
// What a game beginning now begins with besides its input, as its recording keeps it.
GameStart gameStart(const GameObjects& game);
// The recording of the game that has just ended, asked for at GameOver and kept with its entry
// in the best ten (the entry keeps it as it is; empty when the game was not recorded).
std::vector<unsigned char> finishedGameRecording();

// Reads the score table, then runs from the main menu until Quit.
void runStateMachine(GameObjects& game);
