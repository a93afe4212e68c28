// Startup: bringing the game up (display, input, timer, settings, sound, fonts, objects, pictures)
// and shutting it down in order.
#pragma once

#include "gameplay/GameObjects.h"

// Library, colour depth, the window (else full screen) at the scale the desktop allows, keyboard,
// mouse (held to the picture), timer.
// Ends the program with the library's error text and exit code -1 when no mode can be set.
void initGraphics();
// Everything after initGraphics.
void startUp(GameObjects& game);
// Releases everything in order and closes the sound library.
void shutDown(GameObjects& game);
