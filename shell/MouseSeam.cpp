// MouseSeam: reads mouse_pos/mouse_b and records position_mouse calls.
#include "shell/MouseSeam.h"

#include <allegro.h>

#include "shell/RecordSeam.h"

namespace {
// What the last place() asked for and how many calls there were; only resetRecord zeroes them.
int lastX = 0;
int lastY = 0;
int count = 0;
} // namespace

void MouseSeam::read(int& x, int& y)
{
    if (mouse_needs_poll()) poll_mouse();
    // Allegro packs x into the upper 16 bits and y into the lower 16: a pointer at (300, 200)
    // reads as 300 << 16 | 200, which unpacks back to 300 and 200.
    int packed = mouse_pos;
    x = packed >> 16;
    y = packed & 0xFFFF;
    // While recording, a changed position is written here; in a replay the recorded position
    // overwrites what was read.
    RecordSeam::pointer(x, y);
}

void MouseSeam::place(int x, int y)
{
    lastX = x;
    lastY = y;
    ++count;
    if (!RecordSeam::replaying()) position_mouse(x, y);  // a replay leaves the player's pointer alone
}

bool MouseSeam::leftButton()
{
    return RecordSeam::button((mouse_b & 1) != 0);
}

int MouseSeam::placedX() { return lastX; }
int MouseSeam::placedY() { return lastY; }
int MouseSeam::placeCount() { return count; }

void MouseSeam::resetRecord()
{
    lastX = lastY = count = 0;
}
