// StateMachine: the top-level states of the program, from the main menu through waves to quitting.
#pragma once

#include "shell/GameObjects.h"
#include "shell/Globals.h"

#include <vector>

// Resets the running game for a new one: 3 lives, score 0, wave 1.
void resetGame();
// One dispatch of the state machine; returns the next state.
GameState runState(GameState state, GameObjects& game);
// Runs from the main menu until Quit.
// Sets up every object for the wave (a new wave, or the same one again after a lost life).
void setUpWave(GameObjects& game);

void runStateMachine(GameObjects& game);
// The recording of the game that ended last (empty before the first).
std::vector<unsigned char> finishedGameRecording();
