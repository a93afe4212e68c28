// AttractMode: the menu's watch for being left alone 30 seconds, after which the attract show
// (AttractShow) runs; which entry it replays and the note on its status bar.
#pragma once

#include <string>

class ScoreTable;

class AttractMode {
public:
    static constexpr long IdleMs = 30000;
    static constexpr int TableMs = 10000;

    // One look at the menu's input at nowMs: the pointer at (x, y), any button, any key. True once
    // nothing has changed for IdleMs (then the watch starts again).
    bool due(int x, int y, bool buttonOrKey, long nowMs);

    // The entry whose recording is replayed: the best one with a recording (-1 for none).
    static int replayedEntry(const ScoreTable& table);
    // The status-bar note of the replay of a player's game.
    static std::string note(const std::string& name);

private:
    long since_ = -1;
    int x_ = 0;
    int y_ = 0;
};

// The menu's look at the buttons and keys for the attract mode: any mouse button or key down.
bool anyButtonOrKey();
