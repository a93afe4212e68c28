// KaboomList: the explosion pictures left where the player kills a creature; pictures only,
// no collisions.
#pragma once

#include <allegro.h>
#include <vector>

#include "sprites/PictureHold.h"
#include "sprites/Explosion.h"

class KaboomList {
public:
    // Cuts the eight frames of enemyKaboom.pcx; no explosion runs.
    KaboomList();

    // Starts an explosion with its top-left at (x, y).
    void add(int x, int y);
    // One tick for every running explosion; finished ones are removed.
    void update();
    void draw(BITMAP* bmp);
    // Removes every running explosion; the frames stay loaded.
    void clear();
    int runningCount() const { return static_cast<int>(running.size()); }

private:
    std::vector<BITMAP*> frames;
    PictureHold pictures_;  // what the pointers above show: freed with the last copy
    std::vector<Explosion> running;
};
