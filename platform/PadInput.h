// PadInput: game pads through SDL's game-controller support (its mapping database, and a player's
// own mapping in SDL_GAMECONTROLLERCONFIG). The first pad plugged in is taken, one pulled out is let
// go (the next one there is taken instead), and each look hands the pad's state to HeldControls. No
// pad, or no controller support at all, leaves everything as it was.
#pragma once

struct PadState;
typedef struct _SDL_GameController SDL_GameController;

class PadInput {
public:
    // Starts SDL's game-controller support and takes a pad already plugged in; false when SDL has
    // none to give (the game plays on without pads).
    static bool start();
    // Looks on the input thread every 10 ms, as the keyboard's and mouse's X input is handled.
    static void lookRegularly();
    // One look: pads plugged in or pulled out since the last, then the open pad's state.
    static void poll();
    // Lets go of the pad and SDL's controller support.
    static void stop();
    // True while a pad is open.
    static bool connected();
    // The state a pad's buttons and axes stand for (the mapping of the game's controls).
    static PadState read(SDL_GameController* pad);
};
