// DisplaySwitch: one attempt at the wanted mode, then the previous one, then a clear ending.
#include "platform/DisplaySwitch.h"

#include <allegro.h>

#include "platform/Assets.h"
#include "platform/DisplayMode.h"

namespace {

int setGfxMode(int card, int w, int h, int virtualW, int virtualH)
{
    return set_gfx_mode(card, w, h, virtualW, virtualH);
}

DisplaySwitch::ModeSetter modeSetter = setGfxMode;

// A new mode may come with a new window: DisplayMode gives it the game's name and icon again
// and keeps the library's own pointer hidden (the screens draw theirs).
bool setMode(bool windowed)
{
    return DisplayMode::open(windowed, modeSetter);
}

} // namespace

bool DisplaySwitch::change(bool windowed)
{
    if (setMode(windowed)) return true;
    if (!setMode(!windowed)) Assets::noDisplay();
    return false;
}

void DisplaySwitch::setModeSetter(ModeSetter setter)
{
    modeSetter = setter ? setter : setGfxMode;
}
