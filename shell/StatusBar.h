// StatusBar: the line, score, wave number and spare-life icons at the bottom of every wave frame,
// and a note beside them while a recorded game is replayed.
#pragma once

#include <allegro.h>

#include <string>

class Player;

void drawStatusBar(BITMAP* bmp, Player& player);
// A note drawn on the status bar's rule, at its right end ("" for none).
void setStatusNote(const std::string& note);
