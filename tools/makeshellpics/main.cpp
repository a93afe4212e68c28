// makeshellpics: paints the shell's pictures (playfield grass, title logo, tick, pointer and
// the two 480 x 480 backgrounds) and writes them as 24-bit PCX files into the working folder.
// Usage: makeshellpics <picture data folder> <bold TrueType face>
#include "tools/makeshellpics/GrassPainter.h"
#include "tools/makeshellpics/PixelArt.h"
#include "tools/makeshellpics/ScoloBackgroundPainter.h"
#include "tools/makeshellpics/SpiderBackgroundPainter.h"
#include "tools/makeshellpics/TickPainter.h"
#include "tools/makeshellpics/TitlePainter.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool save(const Canvas& c, const char* name)
{
    if (c.savePcx(name)) {
        std::printf("makeshellpics: %s %dx%d\n", name, c.width(), c.height());
        return true;
    }
    std::fprintf(stderr, "makeshellpics: cannot write %s\n", name);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: makeshellpics <picture data folder> <bold TrueType face>\n");
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "makeshellpics: Allegro could not start\n");
        return 1;
    }
    std::string data = argv[1];
    PixelArt cursor;
    if (!cursor.read(data + "/cursor.txt")) {
        std::fprintf(stderr, "makeshellpics: %s\n", cursor.error().c_str());
        return 1;
    }
    TitlePainter titlePainter(argv[2]);
    Canvas title(0, 0);
    if (!titlePainter.paint(title)) {
        std::fprintf(stderr, "makeshellpics: %s\n", titlePainter.error().c_str());
        return 1;
    }
    bool ok = save(GrassPainter().paint(), "grass.pcx") && save(title, "title.pcx") && save(TickPainter().paint(), "tick.pcx") &&
              save(cursor.canvas(), "cursor.pcx") &&
              save(ScoloBackgroundPainter().paint(), "scoloBGBlack.pcx") &&
              save(SpiderBackgroundPainter().paint(), "spiderBGBlack.pcx");
    return ok ? 0 : 1;
}
