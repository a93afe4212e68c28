// PedeChain: one centipede, a head that steers through the field and the body segments that
// retrace its path.
#pragma once

#include <vector>

#include "pede/PedeSegment.h"

// The four head pictures, in the order of the head sheet.
enum PedeHeadImage : int {
    HeadUp = 0,
    HeadRight = 1,
    HeadDown = 2,
    HeadLeft = 3,
};

struct PedeChain {
    int x = 0;             // head position
    int y = 0;
    int countdown = 0;     // ticks until the next step
    int dx = 1;            // +1 right, -1 left
    int climbSteps = 0;    // vertical steps left in the current change of row; 0 while walking
    int blindSteps = 0;    // walking steps left without looking for cells
    bool climbing = false; // changes of row go upwards (bottom band)
    bool angry = false;    // steps twice as often
    std::vector<PedeSegment> segments;  // first = nearest to the head
    int headImage = HeadRight;

    // The head picture for walking in the direction dx.
    int walkingHeadImage() const;
    // The head picture for a change of row in the current vertical direction.
    int rowChangeHeadImage() const;
};
