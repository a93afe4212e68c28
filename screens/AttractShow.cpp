// AttractShow: the table's showing, the replay and the wait for the hand to let go.
#include "screens/AttractShow.h"

#include <allegro.h>

#include <cstdio>

#include "gameplay/GameObjects.h"
#include "gameplay/StatusBar.h"
#include "platform/QuitSignal.h"
#include "platform/TickClock.h"
#include "savedata/ScoreTable.h"
#include "screens/AttractMode.h"

AttractShow::AttractShow(const GameObjects& game, const ScoreTable& best10) : game_(game), best10_(best10)
{
    watch_.start();
    TickCounter = 0;
}

bool AttractShow::pass()
{
    if (quitRequested()) {
        if (replay_) endReplay();
        return false;
    }
    if (phase_ == Phase::Table) {
        elapsed_ += takeClockTicks();
        const bool interrupted = watch_.interrupted();
        if (interrupted || elapsed_ >= AttractMode::TableMs) {
            clear_keybuf();
            if (interrupted)
                phase_ = Phase::Release;
            else
                startReplay();
        }
        return true;
    }
    if (phase_ == Phase::Replay) {
        if (!replay_->pass()) endReplay();
        return true;
    }
    // The touch that ended it goes no further: the menu goes on once everything is let go.
    if (anyButtonOrKey()) return true;
    clear_keybuf();
    return false;
}

void AttractShow::startReplay()
{
    entry_ = AttractMode::replayedEntry(best10_);
    if (entry_ < 0) {
        phase_ = Phase::Release;
        return;
    }
    const ScoreEntry& best = best10_.entries()[std::size_t(entry_)];
    StatusBar::setNote(AttractMode::note(best.name));
    replay_ = std::make_unique<ReplayRun>(game_, best.recording, true);
    phase_ = Phase::Replay;
}

void AttractShow::endReplay()
{
    replay_->pass();  // a replay left by a quit finishes here
    StatusBar::setNote("");
    const ReplayOutcome& out = replay_->outcome();
    if (!out.matches && !out.interrupted && !quitRequested())
        std::fprintf(stderr, "scolopendra: the replay of %s's game stopped: %s\n",
                     best10_.entries()[std::size_t(entry_)].name.c_str(), out.problem.c_str());
    replay_.reset();
    phase_ = Phase::Release;
}

void AttractShow::draw(BITMAP* frame)
{
    // The table stands still: drawn once, it stays in the frame.
    if (phase_ == Phase::Table && !tableDrawn_) ScoreTableScreen::draw(frame, *game_.text, best10_, -1);
    tableDrawn_ = true;
    if (phase_ == Phase::Replay) replay_->draw(frame);
}
