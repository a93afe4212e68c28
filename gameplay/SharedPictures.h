// SharedPictures: the pictures several screens and the wave share (the grass, the title, the tick
// mark, the two backgrounds, the pointer), loaded once at start-up and freed at shut-down.
#pragma once

#include <allegro.h>

class SharedPictures {
public:
    // Loads every picture; a missing or broken file ends the program with its name (Assets).
    static void load();
    static void free();

    static BITMAP* grass();
    static BITMAP* title();
    static BITMAP* tick();
    static BITMAP* scoloBackground();
    static BITMAP* spiderBackground();
    static BITMAP* cursor();
};
