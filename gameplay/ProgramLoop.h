// ProgramLoop: the program's one loop, which runs every state alike: a paced state sleeps until the
// next look at the input or the next frame, takes its pass, and draws a frame once per display
// refresh; an unpaced one takes its passes back to back.
#pragma once

#include "gameplay/LoopState.h"

class ProgramLoop {
public:
    // Runs state until its pass says it is over.
    static void run(LoopState& state);
};
