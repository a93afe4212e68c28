// DisplaySwitch: one attempt at the wanted mode, then the previous one, then a clear ending.
#include "screens/DisplaySwitch.h"

#include <allegro.h>

#include "shell/Assets.h"

namespace {

int setGfxMode(int card, int w, int h, int virtualW, int virtualH)
{
    return set_gfx_mode(card, w, h, virtualW, virtualH);
}

DisplaySwitch::ModeSetter modeSetter = setGfxMode;

bool setMode(bool windowed)
{
    int card = windowed ? GFX_AUTODETECT_WINDOWED : GFX_AUTODETECT_FULLSCREEN;
    if (modeSetter(card, 640, 480, 0, 0) != 0) return false;
    // A new mode may come with a new window: give it the game's name again, and keep the
    // library's own pointer hidden (the screens draw theirs).
    if (screen) {
        set_window_title("Scolopendra");
        show_mouse(nullptr);
    }
    return true;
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
