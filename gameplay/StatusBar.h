// StatusBar: the line, score, wave number and spare-life icons at the bottom of every wave frame,
// and a note beside them while a recorded game is replayed. It owns the anti-aliased font and the
// grey the bar, the bonus screen's line and the score table are drawn in.
#pragma once

#include <allegro.h>

#include <string>

#include "gameplay/GameProgress.h"

class Player;

class StatusBar {
public:
    // Builds the font (a missing or broken font file ends the program with its name) and the grey;
    // the colour depth must be set.
    static void load();
    static void free();
    static FONT* font();
    static int colour();

    static void draw(BITMAP* bmp, Player& player, const GameProgress& progress);
    // A note drawn on the status bar's rule, at its right end ("" for none).
    static void setNote(const std::string& note);
};
