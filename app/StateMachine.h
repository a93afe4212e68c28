// StateMachine: the program's states, from the main menu through games to quitting. A game is run
// by GameRun and recorded on the way.
#pragma once

#include <vector>

#include "gameplay/GameObjects.h"
#include "gameplay/GameState.h"
#include "recording/RecordingCodec.h"

// One dispatch of the program's state machine; returns the next state.
GameState runState(GameState state, GameObjects& game);
// What a game beginning now begins with besides its input, as its recording keeps it.
GameStart gameStart(const GameObjects& game);
// The recording of the game that has just ended, asked for at GameOver and kept with its entry
// in the best ten (the entry keeps it as it is; empty when the game was not recorded).
std::vector<unsigned char> finishedGameRecording();

// Reads the score table, then runs from the main menu until Quit.
void runStateMachine(GameObjects& game);
