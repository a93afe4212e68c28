// Assets: picture loading with a clear message and exit code 1 for a missing or broken file.
#include "shell/Assets.h"

#include <cstdio>
#include <cstdlib>

namespace {

void defaultFail(const std::string& message)
{
    if (screen) set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    std::fprintf(stderr, "scolopendra: %s\n", message.c_str());
    allegro_message("%s\n", message.c_str());
    std::exit(1);
}

Assets::FailHandler failHandler = defaultFail;

} // namespace

void Assets::fail(const std::string& message)
{
    failHandler(message);
}

void Assets::setFailHandler(FailHandler handler)
{
    failHandler = handler ? handler : defaultFail;
}

BITMAP* Assets::loadPicture(const char* name)
{
    BITMAP* picture = load_bitmap(name, nullptr);
    if (!picture)
        fail(std::string("cannot load the picture ") + name +
             " (missing or not a valid PCX file in the game folder)");
    return picture;
}

BITMAP* Assets::loadSheet(const char* name, int minW, int minH)
{
    BITMAP* sheet = loadPicture(name);
    if (sheet && (sheet->w < minW || sheet->h < minH)) {
        char text[256];
        std::snprintf(text, sizeof text, "the picture %s is %d x %d pixels, smaller than the %d x %d it must hold",
                      name, sheet->w, sheet->h, minW, minH);
        destroy_bitmap(sheet);
        fail(text);
        return nullptr;
    }
    return sheet;
}

BITMAP* Assets::cutFrame(BITMAP* sheet, int x, int y, int w, int h)
{
    BITMAP* frame = create_bitmap(w, h);
    if (!frame) {
        fail("out of memory while cutting sprite frames");
        return nullptr;
    }
    clear_to_color(frame, makecol(255, 0, 255));
    if (sheet) blit(sheet, frame, x, y, 0, 0, w, h);
    return frame;
}
