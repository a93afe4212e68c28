// StatusBar: the line, score, wave number and spare-life icons at the bottom of every wave frame.
#pragma once

#include <allegro.h>

class Player;

void drawStatusBar(BITMAP* bmp, Player& player);
