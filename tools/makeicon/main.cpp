// makeicon: paints the game's icon and writes it as icon.pcx (the window's icon, into the
// working folder) and as PNGs for desktops, <icons folder>/hicolor/<N>x<N>/apps/scolopendra.png
// for N = 16 24 32 48 64 128 256.
// The big icons are a painted coil; the small ones are cut from the centipede's sprite sheets,
// which must already be in the working folder.
// Usage: makeicon <icons folder>
#include "tools/makeicon/IconPainter.h"
#include "tools/makeicon/PngWriter.h"
#include "tools/makeicon/SpriteIcon.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The size of the window's icon: what task bars and window lists show without scaling much.
constexpr int WindowIconSize = 64;
constexpr int DesktopSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int LargestSpriteIcon = 32;

bool writePng(const Canvas& icon, const std::string& root, int n)
{
    std::string side = std::to_string(n);
    std::filesystem::path dir = std::filesystem::path(root) / "hicolor" / (side + "x" + side) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::string path = (dir / "scolopendra.png").string();
    if (ec || !PngWriter::save(icon, path)) {
        std::fprintf(stderr, "makeicon: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("makeicon: %s\n", path.c_str());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeicon <icons folder>\n");
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "makeicon: Allegro could not start\n");
        return 1;
    }
    IconPainter painter;
    SpriteIcon sprites;
    if (!sprites.read(".")) {
        std::fprintf(stderr, "makeicon: %s\n", sprites.error().c_str());
        return 1;
    }
    if (!painter.paint(WindowIconSize).savePcx("icon.pcx")) {
        std::fprintf(stderr, "makeicon: cannot write icon.pcx\n");
        return 1;
    }
    std::printf("makeicon: icon.pcx %dx%d\n", WindowIconSize, WindowIconSize);
    for (int n : DesktopSizes)
        if (!writePng(n <= LargestSpriteIcon ? sprites.paint(n) : painter.paint(n), argv[1], n)) return 1;
    return 0;
}
