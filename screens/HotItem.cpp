// HotItem: magnifying a hovered rectangle and reading fire on the screens.
#include "screens/HotItem.h"

#include "shell/MouseSeam.h"
#include "shell/QuitSignal.h"
#include "shell/RecordSeam.h"

void magnifyRegion(BITMAP* bmp, int X, int Y, int w, int h)
{
    BITMAP* big = create_bitmap(2 * w, 2 * h);
    // If the bitmap can't be made, nothing is magnified.
    if (!big) return;
    stretch_blit(bmp, big, X, Y, w, h, 0, 0, 2 * w, 2 * h);
    // The double-size copy goes back at Y - h/2, so it stays centred on the item vertically and
    // grows to the right. For h 24, it covers Y-12 to Y+36.
    blit(big, bmp, 0, 0, X, Y - h / 2, 2 * w, 2 * h);
    destroy_bitmap(big);
}

bool fireIsDown()
{
    // Fire is the left mouse button or Space.
    return MouseSeam::leftButton() || RecordSeam::keyDown(KEY_SPACE);
}

void waitForFireUp()
{
    while (fireIsDown() && !quitRequested()) rest(1);
}
