// BackBuffer: the composed frame's bitmap, owned here.
#include "platform/BackBuffer.h"

#include "platform/ScreenSize.h"

namespace {
BITMAP* frame = nullptr;
} // namespace

BITMAP* backBuffer()
{
    return frame;
}

void createBackBuffer()
{
    if (!frame) frame = create_bitmap(screenW(), screenH());
}

void destroyBackBuffer()
{
    if (frame) destroy_bitmap(frame);
    frame = nullptr;
}
