// makesprites: writes the game's sprite sheets from the grids in data/sprites.
//   makesprites <data/sprites folder>   writes every sheet into the working directory
//   makesprites --preview <out.pcx>     composes a test frame from the sheets in the working directory
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/makesprites/FlyerSheets.h"
#include "tools/makesprites/Preview.h"
#include "tools/makesprites/SheetMaker.h"

int main(int argc, char** argv)
{
    if (argc != 2 && !(argc == 3 && std::strcmp(argv[1], "--preview") == 0)) {
        std::fprintf(stderr, "usage: makesprites <data folder> | makesprites --preview <out.pcx>\n");
        return 1;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "makesprites: Allegro could not start\n");
        return 1;
    }
    set_color_depth(32);
    if (argc == 3) {
        Preview preview;
        return preview.save(argv[2]) ? 0 : 1;
    }
    SheetMaker maker(argv[1]);
    FlyerSheets flyers(argv[1]);
    return maker.makeAll() && flyers.makeAll() ? 0 : 1;
}
END_OF_MAIN()
