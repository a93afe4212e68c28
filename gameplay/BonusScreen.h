// BonusScreen: after a won wave, the green-zone, heads-only and accuracy bonuses counted into the
// score 100 points at a time with a ding each; a press adds the rest, a further press leaves.
#pragma once

#include <allegro.h>

#include "gameplay/GameCues.h"
#include "gameplay/GameProgress.h"

class TextFx;

class BonusScreen {
public:
    BonusScreen() = default;
    // Computes the bonuses from the wave's counters and flags.
    explicit BonusScreen(const GameProgress& progress);

    // One tick of the counting, paid into progress's score; each payment asks for a ding.
    void tick(GameProgress& progress, GameCues& cues);
    // One pass of input (fire or Escape down); false once the screen is to be left.
    bool input(GameProgress& progress, bool pressed);
    void draw(BITMAP* bmp, const TextFx& text, const GameProgress& progress) const;
    bool anyLeft() const { return greenBonus + headsBonus + accuracyBonus > 0; }

    int accuracy = 100;
    int greenBonus = 0;
    int headsBonus = 0;
    int accuracyBonus = 0;
    int countdown = 1000;
    bool held = true;
    bool running = true;
};
