// QuitSignal: SIGTERM, SIGINT and SIGHUP ask the game to quit. The handler only sets a flag; every
// loop checks quitRequested() and leaves through the normal shut-down, so the exit code is 0.
#pragma once

// Installs the game's own handlers, replacing those allegro_init put in place (call it after).
void installQuitSignal();
// True once a signal (or requestQuit) asked the game to end.
bool quitRequested();
// Asks the game to end, as a signal does.
void requestQuit();
// Forgets the request (tests).
void clearQuitRequest();
