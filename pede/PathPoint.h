// PathPoint: one pixel position on a centipede's trail (top-left corner of a 16 x 16 sprite).
#pragma once

struct PathPoint {
    int x;
    int y;
};

bool operator==(const PathPoint& a, const PathPoint& b);
bool operator!=(const PathPoint& a, const PathPoint& b);
