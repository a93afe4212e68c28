// MouseSeam: reads mouse_pos/mouse_b through the display's scale and records position_mouse calls.
#include "platform/MouseSeam.h"

#include <allegro.h>

#include "platform/DisplayMode.h"

namespace {
// Recorded on every place() call before any check, so tests see the request even when the pointer
// does not move.
int lastX = 0;
int lastY = 0;
int count = 0;
// Changed only when place() really calls position_mouse; a pointer already on the target screen
// pixel leaves them as they were.
int warpX = 0;
int warpY = 0;
int warps = 0;
} // namespace

void MouseSeam::readLive(int& x, int& y)
{
    if (mouse_needs_poll()) poll_mouse();
    int packed = mouse_pos;
    const DisplayScale& scale = DisplayMode::scale();
    // The high 16 bits of mouse_pos hold the screen x and the low 16 the screen y; the scale turns
    // each into a game pixel.
    x = scale.gameX(packed >> 16);
    y = scale.gameY(packed & 0xFFFF);
}

void MouseSeam::place(int x, int y)
{
    lastX = x;
    lastY = y;
    ++count;
    int packed = mouse_pos;
    int fromX = packed >> 16;
    int fromY = packed & 0xFFFF;
    const DisplayScale& scale = DisplayMode::scale();
    int toX = scale.screenX(x, fromX);
    int toY = scale.screenY(y, fromY);
    if (toX == fromX && toY == fromY) return;
    warpX = toX;
    warpY = toY;
    ++warps;
    position_mouse(toX, toY);
}

bool MouseSeam::leftButtonLive()
{
    return (mouse_b & 1) != 0;
}

int MouseSeam::placedX() { return lastX; }
int MouseSeam::placedY() { return lastY; }
int MouseSeam::placeCount() { return count; }
int MouseSeam::warpedX() { return warpX; }
int MouseSeam::warpedY() { return warpY; }
int MouseSeam::warpCount() { return warps; }

void MouseSeam::resetRecord()
{
    lastX = lastY = count = 0;
    warpX = warpY = warps = 0;
}
