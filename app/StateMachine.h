// StateMachine: the program's states, from the main menu through games to quitting. A game is run
// by GameRun and recorded on the way. It owns what the program keeps across games besides the game
// itself: the best ten and the recording of the game that has just ended.
#pragma once

#include <vector>

#include "gameplay/GameObjects.h"
#include "gameplay/GameState.h"
#include "recording/RecordingCodec.h"
#include "savedata/KeptScores.h"

class StateMachine {
public:
    explicit StateMachine(GameObjects& game);

    // Reads the score table, then runs from the main menu until Quit.
    void run();
    // One dispatch of the program's state machine; returns the next state.
    GameState step(GameState state);

    KeptScores scores;

private:
    GameState playRecordedGame();

    GameObjects& game_;
    // The recording of the last game that ended at the game-over screen, kept with its entry in
    // the best ten (empty when the game was not recorded).
    std::vector<unsigned char> lastRecording_;
};

// What a game beginning now begins with besides its input, as its recording keeps it.
GameStart gameStart(const GameObjects& game);
