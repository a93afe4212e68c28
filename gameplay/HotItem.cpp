// HotItem: magnifying a hovered rectangle and reading fire on the screens.
#include "gameplay/HotItem.h"

#include "platform/HeldControls.h"
#include "platform/MouseSeam.h"

void magnifyRegion(BITMAP* bmp, int X, int Y, int w, int h)
{
    BITMAP* big = create_bitmap(2 * w, 2 * h);
    if (!big) return;
    stretch_blit(bmp, big, X, Y, w, h, 0, 0, 2 * w, 2 * h);
    blit(big, bmp, 0, 0, X, Y - h / 2, 2 * w, 2 * h);
    destroy_bitmap(big);
}

bool fireIsDown()
{
    return MouseSeam::leftButtonLive() || HeldControls::keyDown(KEY_SPACE, false);
}
