// PadTyping: a name typed with a game pad for the best ten. Up and down step the letter at the
// current place through A to Z, 0 to 9 and the space; right goes on to the next place, left takes
// the last letter back, Start confirms. It speaks to the name entry in keys, as the keyboard does.
#pragma once

#include <vector>

#include "platform/HeldControls.h"

class PadTyping {
public:
    struct Key {
        int scancode;
        int ascii;
    };
    static const char Letters[];

    // The keys the new presses in this pad state stand for, in order.
    std::vector<Key> update(const PadState& pad);

private:
    int letter_ = 0;       // index into Letters of the letter at the current place
    bool placed_ = false;  // the current place shows a letter
    PadState last_;
};
