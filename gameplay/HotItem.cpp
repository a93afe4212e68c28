// HotItem: magnifying a hovered rectangle and reading fire on the screens.
#include "gameplay/HotItem.h"

#include "platform/MouseSeam.h"
#include "platform/QuitSignal.h"
#include "recording/RecordSeam.h"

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
    return RecordSeam::leftButton() || RecordSeam::keyDown(KEY_SPACE);
}

void waitForFireUp()
{
    while (fireIsDown() && !quitRequested()) rest(1);
}
