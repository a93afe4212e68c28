// PathPoint: comparison of trail positions.
#include "pede/PathPoint.h"

bool operator==(const PathPoint& a, const PathPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

bool operator!=(const PathPoint& a, const PathPoint& b)
{
    return !(a == b);
}
