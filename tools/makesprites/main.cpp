// makesprites: writes the game's sprite sheets from the grids in data/sprites.
//   makesprites <data/sprites folder>   writes every sheet into the working directory
//   makesprites --preview <out.pcx>     composes a test frame from the sheets in the working directory
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/makesprites/FlyerSheets.h"
#include "tools/makesprites/FrameRows.h"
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
    if (!maker.makeAll()) return 1;
    const std::string dir = argv[1];
    // The creatures: each sheet is whole frames drawn in its own book.
    if (!FrameRows::make(dir + "/spider.txt", "spider.pcx", "spider", 8, 1, 32, 24)) return 1;
    if (!FrameRows::make(dir + "/slug.txt", "slug.pcx", "slug", 9, 1, 32, 32)) return 1;
    if (!FrameRows::make(dir + "/dragonfly.txt", "dragonfly.pcx", "dragonfly", 2, 8, 32, 32)) return 1;
    // The wasp and the butterfly: drawn once, turned to every direction they fly in.
    FlyerSheets flyers(dir);
    return flyers.makeAll() ? 0 : 1;
}
END_OF_MAIN()
