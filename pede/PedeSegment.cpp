// PedeSegment: the trail queue and the leg cycle of one body segment.
#include "pede/PedeSegment.h"

const PathPoint& PedeSegment::position() const
{
    return path.front();
}

PathPoint PedeSegment::takeFront()
{
    PathPoint p = path.front();
    path.pop_front();
    return p;
}

int PedeSegment::nextFrame(int f)
{
    return f + 1 >= CycleLength ? 0 : f + 1;
}
