// BackBuffer: the one 640 x 480 bitmap every frame of every screen is composed in before it is put
// on the screen in one blit (presentFrame). Made at start-up, freed at shut-down by its owner.
#pragma once

#include <allegro.h>

// The frame being composed (nullptr before createBackBuffer and after destroyBackBuffer).
BITMAP* backBuffer();
// Makes it at the game's size; a second call keeps the first bitmap.
void createBackBuffer();
void destroyBackBuffer();
