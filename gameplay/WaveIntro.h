// WaveIntro: "Level N" and the wave's title over the centipede picture, revealed by the tile
// transition and held for five seconds or until fire or Escape.
#pragma once

#include <allegro.h>

class TextFx;

// The intro picture of a wave (a new screen-sized bitmap).
BITMAP* makeIntroPicture(const TextFx& text, int wave);
void runWaveIntro(const TextFx& text, int wave);
// Wave titles; waves above 19 show the last one.
const char* waveName(int wave);
