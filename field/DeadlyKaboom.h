// DeadlyKaboom: one of the two blasts of a destroyed purple toadstool, travelling along its row
// until it leaves the screen.
#pragma once

struct DeadlyKaboom {
    int state = 0;  // 0 idle, 4 (the PurpleToadstool kind) running
    int ticks = 0;  // counts 20 ... 1: a step every 5 ticks, a new frame every 20
    int x = 0;      // top-left corner of the frame; y never changes while running
    int y = 0;
    int frame = 0;  // frame shown and used for collisions

    bool running() const;
    // Starts (or restarts) the blast at (x, y) showing frame.
    void start(int x, int y, int frame);
    // One tick: moves one pixel in direction (-1 or +1) every 5 ticks and turns idle past the limits.
    void update(int direction, int frameCount, int screenWidth);
};
