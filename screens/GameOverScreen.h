// GameOverScreen: after the last life, the final score and the wave reached; a score that enters
// the best ten asks for the player's name, then the table shows with the new entry on a bar.
// Otherwise the table shows as it is. A fresh fire or Escape goes on to the main menu.
#pragma once

#include <allegro.h>

#include "gameplay/LoopState.h"
#include "savedata/ScoreTable.h"
#include "screens/NameEntry.h"
#include "screens/PadTyping.h"

class KeptScores;
class TextFx;

class GameOverScreen : public LoopState {
public:
    // The game that ended: its score, wave and recording are in `game` (its name still empty).
    // fireHeld, escapeHeld: down as the screen begins (from play); they must be let go first.
    GameOverScreen(ScoreTable& table, ScoreEntry game, bool fireHeld, bool escapeHeld);
    // The screen for the game that has just ended (its score, wave and recording in `game`, now)
    // on the kept best ten, which it writes when they changed, drawn with text.
    GameOverScreen(KeptScores& scores, ScoreEntry game, const TextFx& text);

    // One pass: the keys typed and the pad's letters into the name, the leave buttons; once left,
    // the table written and a wait for fire and Escape to be let go (the menu would take them).
    bool pass() override;
    void draw(BITMAP* frame) override;

    // True while the name is being typed.
    bool naming() const { return naming_; }
    // One key typed; when it ends the name, the entry goes into the table (see entered()).
    void key(int scancode, int ascii);
    // Ends a name entry still under way with what is typed (the game is quitting).
    void finishNaming();
    // One pass of the leave buttons; false once a fresh fire or Escape has left the table.
    bool input(bool fire, bool escape);
    // One millisecond tick (the name's cursor blinks).
    void tick() { ++ticks_; }

    // The new entry's index in the table once entered (0 = best); -1 before, or when it did not enter.
    int entered() const { return entered_; }
    const NameEntry& name() const { return name_; }
    int score() const { return score_; }
    bool running() const { return running_; }

    void draw(BITMAP* bmp, const TextFx& text) const;

private:
    void drawNaming(BITMAP* bmp, const TextFx& text) const;
    void typed();
    void leave();

    ScoreTable& table_;
    KeptScores* scores_ = nullptr;
    const TextFx* text_ = nullptr;
    PadTyping padTyping_;
    bool spaceFromPlay_ = false;  // Space held from play: its repeats type nothing
    bool left_ = false;
    int score_;
    int wave_;
    ScoreEntry game_;
    NameEntry name_;
    bool naming_;
    int entered_ = -1;
    bool fireHeld_;
    bool escapeHeld_;
    bool running_ = true;
    long ticks_ = 0;
};

