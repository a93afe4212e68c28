// DeadlyKaboom: travel and animation of a purple toadstool's blast.
#include "field/DeadlyKaboom.h"

#include "field/MushroomKind.h"

namespace {
const int CycleTicks = 20;  // a new frame every 20 ticks
const int StepTicks = 5;    // a pixel of travel every 5 ticks
const int FrameWidth = 16;
} // namespace

bool DeadlyKaboom::running() const
{
    return state == PurpleToadstool;
}

void DeadlyKaboom::start(int startX, int startY, int startFrame)
{
    state = PurpleToadstool;
    ticks = CycleTicks;
    x = startX;
    y = startY;
    frame = startFrame;
}

void DeadlyKaboom::update(int direction, int frameCount, int screenWidth)
{
    if (!running()) return;
    const int c = ticks - 1;
    if (c % StepTicks != 0) {
        ticks = c;
        return;
    }
    if (c == 0) {
        ticks = CycleTicks;
        frame = (frame + 1) % frameCount;
    } else {
        ticks = c;
    }
    x += direction;
    // The left blast ends once fully off screen, the right one as its left edge passes 624.
    if (x < -FrameWidth || x > screenWidth - FrameWidth) state = 0;
}
