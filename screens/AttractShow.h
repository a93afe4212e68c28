// AttractShow: what the idle menu shows: the table of the best scores for about 10 seconds, then the
// best recorded game replayed on screen with its sounds and a note on the status bar. Any pointer
// motion, button or key ends it at once; it is over once every button and key is let go.
#pragma once

#include <memory>

#include "gameplay/LoopState.h"
#include "gameplay/ReplayRun.h"
#include "screens/ScoreTableScreen.h"

struct GameObjects;
class ScoreTable;

class AttractShow : public LoopState {
public:
    // The replay plays on a copy of game; best10 is the table shown and replayed from.
    AttractShow(const GameObjects& game, const ScoreTable& best10);

    bool pass() override;
    void draw(BITMAP* frame) override;

private:
    enum class Phase { Table, Replay, Release };

    void startReplay();
    void endReplay();

    const GameObjects& game_;
    const ScoreTable& best10_;
    Phase phase_ = Phase::Table;
    ScoreTableScreen::InputWatch watch_;
    int elapsed_ = 0;  // ticks the table has shown
    int entry_ = -1;   // the entry replayed
    bool tableDrawn_ = false;
    std::unique_ptr<ReplayRun> replay_;
};
