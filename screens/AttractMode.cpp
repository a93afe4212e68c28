// AttractMode: the idle watch of the menu, and the table and the replay it then shows.
#include "screens/AttractMode.h"

#include <allegro.h>

#include <cstdio>

#include "gameplay/GameObjects.h"
#include "gameplay/ReplayRun.h"
#include "gameplay/StatusBar.h"
#include "platform/HeldControls.h"
#include "platform/QuitSignal.h"
#include "savedata/ScoreTable.h"
#include "screens/ScoreTableScreen.h"

bool AttractMode::due(int x, int y, bool buttonOrKey, long nowMs)
{
    if (since_ < 0 || buttonOrKey || x != x_ || y != y_) {
        since_ = nowMs;
        x_ = x;
        y_ = y;
        return false;
    }
    if (nowMs - since_ < IdleMs) return false;
    since_ = -1;
    return true;
}

int AttractMode::replayedEntry(const ScoreTable& table)
{
    for (std::size_t i = 0; i < table.entries().size(); ++i)
        if (!table.entries()[i].recording.empty()) return int(i);
    return -1;
}

std::string AttractMode::note(const std::string& name)
{
    return name.empty() ? "Replay of the best game" : "Replay: " + name + "'s game";
}

bool anyButtonOrKey()
{
    return mouse_b != 0 || HeldControls::anyHeld();
}

void AttractMode::run(const GameObjects& game, const ScoreTable& best10)
{
    bool shown = showScoreTable(*game.text, best10, TableMs) && !quitRequested();
    int entry = replayedEntry(best10);
    if (shown && entry >= 0) {
        const ScoreEntry& best = best10.entries()[std::size_t(entry)];
        StatusBar::setNote(note(best.name));
        ReplayOutcome out = ReplayRun::play(game, best.recording, true);
        StatusBar::setNote("");
        if (!out.matches && !out.interrupted)
            std::fprintf(stderr, "scolopendra: the replay of %s's game stopped: %s\n", best.name.c_str(),
                         out.problem.c_str());
    }
    // The touch that ended it goes no further: the menu goes on once everything is let go.
    while (anyButtonOrKey() && !quitRequested()) rest(1);
    clear_keybuf();
}
