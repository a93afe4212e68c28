// LiveSeam: a game played and not recorded: the clock's ticks (or a script's) and the hand's input
// pass through unchanged.
#pragma once

#include "recording/RecordSeam.h"

class LiveSeam : public RecordSeam {
public:
    // At a place of its own (a game whose place nobody keeps), or at the game's.
    LiveSeam();
    explicit LiveSeam(SeamPlace& place);

private:
    SeamPlace own_;
};
