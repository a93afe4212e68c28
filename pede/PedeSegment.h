// PedeSegment: one body segment of a centipede; it walks along the queue of positions the head
// has left behind, and shows a frame of the leg cycle that belongs to its heading.
#pragma once

#include <deque>

#include "pede/PathPoint.h"

// Headings of a body segment; each names one leg cycle.
enum PedeHeading : int {
    HeadingRight = 1,
    HeadingLeft = 2,
    HeadingUp = 3,
    HeadingDown = 4,
};

struct PedeSegment {
    // Frames in every leg cycle.
    static const int CycleLength = 8;

    // Front = where the segment is now; then the places it takes next, oldest first.
    std::deque<PathPoint> path;
    int frame = 0;              // position in the cycle of the heading, 0 ... 7
    int heading = HeadingRight;
    int lookTicks = 5;          // steps left until the next frame and heading update

    // The place the segment is drawn and tested at.
    const PathPoint& position() const;
    // Removes the front point of the path and returns it.
    PathPoint takeFront();
    // The frame after f in a cycle, back to the first after the last.
    static int nextFrame(int f);
};
