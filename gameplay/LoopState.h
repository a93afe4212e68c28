// LoopState: a state of the program's one loop: a screen, a game, a replay. The loop gives it one
// pass at a time (it takes the ticks elapsed and reads the input itself, through the held controls
// and taps, or a game's recording seam) and, once per display refresh, a frame to draw on.
#pragma once

#include <allegro.h>

class LoopState {
public:
    virtual ~LoopState() = default;

    // One pass; false once the state is over (or the program is quitting).
    virtual bool pass() = 0;
    // The picture as the state stands, over the frame as it was last shown.
    virtual void draw(BITMAP* frame) = 0;
    // False for a state that waits for nothing and shows no frame (a game replayed as fast as it
    // goes, headless play).
    virtual bool paced() const { return true; }
};
