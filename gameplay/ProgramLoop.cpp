// ProgramLoop: pacing, passes and frames.
#include "gameplay/ProgramLoop.h"

#include "platform/BackBuffer.h"
#include "platform/FramePacer.h"

void ProgramLoop::run(LoopState& state)
{
    const bool paced = state.paced();
    for (bool goesOn = true; goesOn;) {
        if (paced) sleepUntilPollOrFrame();
        goesOn = state.pass();
        // An unpaced state never draws; a paced one draws only when frameDue says so, even after
        // its last pass.
        if (!paced || !frameDue()) continue;
        state.draw(backBuffer());
        presentFrame();
    }
}
