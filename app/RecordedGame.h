// RecordedGame: a new game played on the program's game objects, heard, and recorded as it goes
// with what it began with beyond its input (the music volume, the wasp's entries so far).
#pragma once

#include <vector>

#include "gameplay/GameObjects.h"
#include "gameplay/GameRun.h"
#include "gameplay/GameSoundtrack.h"
#include "gameplay/LoopState.h"
#include "recording/GameRecorder.h"
#include "recording/RecordingSeam.h"

class RecordedGame : public LoopState {
public:
    explicit RecordedGame(GameObjects& game);

    bool pass() override;
    void draw(BITMAP* frame) override;
    // Once over: GameOver, or Menu (quit from the pause or the program quitting).
    GameState end() const { return end_; }
    // The recording of a game that ended at the game-over screen (empty for the others, which
    // never enter the table).
    std::vector<unsigned char> takeRecording();

private:
    GameObjects& game_;
    GameRecorder recorder_;
    RecordingSeam seam_;
    GameSoundtrack soundtrack_;
    GameRun run_;
    GameState end_ = Playing;
    std::vector<unsigned char> recording_;
};

// What a game beginning now begins with besides its input, as its recording keeps it.
GameStart gameStart(const GameObjects& game);
