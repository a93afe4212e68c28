// BonusScreen: after a won wave, the green-zone, heads-only and accuracy bonuses counted into the
// score 100 points at a time with a ding each; a press adds the rest, a further press leaves.
#pragma once

#include <allegro.h>

#include "gameplay/GameProgress.h"

class TextFx;

class BonusScreen {
public:
    // Computes the bonuses from the wave's counters and flags; they are paid into progress's score.
    explicit BonusScreen(GameProgress& progress);

    // One tick of the counting.
    void tick();
    // One pass of input (fire or Escape down); false once the screen is to be left.
    bool input(bool pressed);
    void draw(BITMAP* bmp, const TextFx& text) const;
    bool anyLeft() const { return greenBonus + headsBonus + accuracyBonus > 0; }

    int accuracy;
    int greenBonus;
    int headsBonus;
    int accuracyBonus;
    int countdown = 1000;
    bool held = true;
    bool running = true;

private:
    GameProgress& progress_;
};

void runBonusScreen(const TextFx& text, GameProgress& progress);
