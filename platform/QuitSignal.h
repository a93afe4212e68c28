// QuitSignal: SIGTERM, SIGINT, SIGHUP and the window's close button ask the game to quit. The
// handler only sets a flag; every loop checks quitRequested() and leaves through the normal
// shut-down, so the exit code is 0.
#pragma once

// Holds the quit signals back (pending) while allegro_init runs: its own handlers end the program
// inside the handler. Threads started meanwhile keep them blocked for good.
void holdQuitSignals();
// Installs the game's own handlers, replacing those allegro_init put in place, and lets held
// signals through to them; the window's close button (and Alt+F4, a desktop logging out) asks
// for the same ending.
void installQuitSignal();
// True once a signal (or requestQuit) asked the game to end.
bool quitRequested();
// Asks the game to end, as a signal does.
void requestQuit();
// Forgets the request (tests).
void clearQuitRequest();
