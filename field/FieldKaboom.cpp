// FieldKaboom: start and frame timing of the bursts and clouds of destroyed field cells.
#include "field/FieldKaboom.h"

namespace {
// The first frame shows this long, whatever the kind.
const int FirstFrameTicks = 10;
const int MushroomFrameTicks = 45;
const int PoisonFrameTicks = 60;
} // namespace

FieldKaboom FieldKaboom::start(int kind, int x, int y)
{
    FieldKaboom kaboom;
    kaboom.kind = kind;
    kaboom.ticks = FirstFrameTicks;
    kaboom.x = x;
    kaboom.y = y;
    kaboom.frame = 0;
    return kaboom;
}

bool FieldKaboom::update(int frameCount)
{
    if (--ticks > 0) return true;
    ticks = kind == PoisonKaboom ? PoisonFrameTicks : MushroomFrameTicks;
    return ++frame < frameCount;
}
