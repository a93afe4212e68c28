// ReplayRun: a recorded game played again through the game's own states, from its new game to its
// end: on screen at the clock's pace with its sounds (the attract mode), or headless as fast as it
// goes (tools, tests), touching nothing of the program's then, so that several may run at once on
// threads of their own. It plays on a copy of the program's game, which stays as it was.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameplay/GameObjects.h"
#include "gameplay/GameRun.h"
#include "gameplay/GameSoundtrack.h"
#include "gameplay/LoopState.h"
#include "recording/GameReplay.h"
#include "recording/ReplayingSeam.h"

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

class ReplayRun : public LoopState {
public:
    // The recording loaded and its game set up on a copy of game (nothing to play when the
    // recording cannot be loaded: outcome() says why).
    ReplayRun(const GameObjects& game, const std::vector<unsigned char>& recording, bool paced);
    ~ReplayRun() override;
    ReplayRun(const ReplayRun&) = delete;
    ReplayRun& operator=(const ReplayRun&) = delete;

    bool pass() override;
    void draw(BITMAP* frame) override;
    bool paced() const override { return paced_; }
    // How it went, once pass() has said it is over.
    const ReplayOutcome& outcome() const { return out_; }

    // Plays the recording to its end on a copy of game.
    static ReplayOutcome play(const GameObjects& game, const std::vector<unsigned char>& recording, bool paced);

private:
    void finish();

    bool paced_;
    ReplayOutcome out_;
    GameReplay tape_;
    GameObjects replayed_;
    std::unique_ptr<ReplayingSeam> seam_;
    GameSoundtrack soundtrack_;
    std::unique_ptr<GameRun> run_;
    bool finished_ = false;
};
