// AttractMode: when the main menu has been left alone for 30 seconds, the table of the best scores
// for about 10 seconds, then the best recorded game replayed on screen with its sounds and a note
// on the status bar; any pointer motion, button or key returns to the menu at once.
#pragma once

#include <string>

struct GameObjects;
class ScoreTable;

class AttractMode {
public:
    static constexpr long IdleMs = 30000;
    static constexpr int TableMs = 10000;

    // One look at the menu's input at nowMs: the pointer at (x, y), any button, any key. True once
    // nothing has changed for IdleMs (then the watch starts again).
    bool due(int x, int y, bool buttonOrKey, long nowMs);

    // The table, then the replay of the best recorded game (none: the table alone) on a copy of
    // game. Returns when it is over or the player touches anything, once every button and key is up.
    static void run(const GameObjects& game, const ScoreTable& best10);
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
