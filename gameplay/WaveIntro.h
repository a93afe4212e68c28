// WaveIntro: "Level N" and the wave's title over the centipede picture, which the game reveals with
// the tile transition and holds for five seconds or until fire or Escape.
#pragma once

#include <allegro.h>

class TextFx;

// The intro picture of a wave (a new screen-sized bitmap).
BITMAP* makeIntroPicture(const TextFx& text, int wave);
// Wave titles; waves above 19 show the last one.
const char* waveName(int wave);
