// HeadlessStart: the headless start-up steps in the game's order.
#include "gameplay/HeadlessStart.h"

#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "gameplay/SharedPictures.h"
#include "gameplay/StatusBar.h"
#include "platform/BackBuffer.h"

bool HeadlessStart::begin(GameObjects& game, const char* folder, const char* program)
{
    // A set system_driver means Allegro is already up from an earlier start, so it is not
    // installed twice.
    if (!system_driver && install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "%s: Allegro cannot start\n", program);
        return false;
    }
    set_color_depth(32);
    // Failing here returns false with Allegro installed; a later call skips installing it.
    if (chdir(folder) != 0) {
        std::fprintf(stderr, "%s: no game folder %s\n", program, folder);
        return false;
    }
    StatusBar::load();
    SharedPictures::load();
    // An existing back buffer is kept rather than made again.
    if (!backBuffer()) createBackBuffer();
    // The objects come last, after the font, pictures and back buffer are loaded.
    game.create();
    return true;
}
