// AttractMode: the idle watch of the menu, the entry it replays and its note.
#include "screens/AttractMode.h"

#include <allegro.h>

#include "platform/HeldControls.h"
#include "savedata/ScoreTable.h"

// A first look, any button or key, or a moved pointer restarts the wait from nowMs.
bool AttractMode::due(int x, int y, bool buttonOrKey, long nowMs)
{
    if (since_ < 0 || buttonOrKey || x != x_ || y != y_) {
        since_ = nowMs;
        x_ = x;
        y_ = y;
        return false;
    }
    if (nowMs - since_ < IdleMs) return false;
    // Once due, the watch is reset so the next look starts a fresh wait: with since_ at 1000 and
    // nowMs at 31000, it returns true once.
    since_ = -1;
    return true;
}

int AttractMode::replayedEntry(const ScoreTable& table)
{
    // The scan starts at index 0, so the first entry that has a recording is chosen.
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
    // mouse_b is zero only while no mouse button is down.
    return mouse_b != 0 || HeldControls::anyHeld();
}
