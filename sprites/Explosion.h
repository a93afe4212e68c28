// Explosion: one running enemy explosion of KaboomList, its place and the frame it shows.
#pragma once

struct Explosion {
    int countdown;  // ticks left until the next frame
    int x;          // top-left of the 24 x 24 frame
    int y;
    int frame;      // index into KaboomList's frames
};
