// MenuFocus: the arrow keys (and a pad's d-pad) choose among a screen's items without a mouse. A
// press moves the pointer onto the centre of the nearest item that way, so the item is shown,
// dinged and taken exactly as the pointer's item is.
#pragma once

#include <vector>

#include "gameplay/HotItem.h"

class MenuFocus {
public:
    // The item to go to from the pointer at (x, y) for direction (dx, dy) (each -1, 0, +1): from
    // an item, the one whose centre lies that way, nearest along it and then across (-1: none, stay);
    // from a pointer on no item, whatever the direction, the screen's first choice `home`.
    static int next(const std::vector<const HotItem*>& items, int home, int x, int y, int dx, int dy);

    // Once per frame: a newly pressed direction moves the pointer (MouseSeam::place) to its item.
    void update(const std::vector<const HotItem*>& items, int home = 0);

    // Return or the pad's fire: takes the item as the left button does on screens that read the
    // button alone (the about pages, the settings screen).
    static bool takeDown();

private:
    int heldX_ = 0;
    int heldY_ = 0;
};
