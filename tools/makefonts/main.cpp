// makefonts: renders the game's four bitmap fonts from TrueType faces into PCX font sheets.
// Usage: makefonts <font list> <font folder>; the sheets are written into the working folder.
#include "tools/makefonts/FontList.h"
#include "tools/makefonts/FontSheet.h"
#include "tools/makefonts/GlyphRenderer.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// Renders codes FirstChar..LastChar in order, so glyphs[i] is character FirstChar + i, as
// FontSheet requires, then paints and writes the sheet. A new renderer is opened for each entry.
bool makeFont(const FontEntry& e, const std::string& folder)
{
    GlyphRenderer renderer;
    // Entries not marked smooth get the hinted two-level renderer.
    if (!renderer.open(folder + "/" + e.face, e.pixelWidth, e.pixelHeight, !e.smooth)) {
        std::fprintf(stderr, "makefonts: %s\n", renderer.error().c_str());
        return false;
    }
    std::vector<Glyph> glyphs;
    for (int ch = FontSheet::FirstChar; ch <= FontSheet::LastChar; ++ch) glyphs.push_back(renderer.render(ch));
    FontSheet sheet(std::move(glyphs), e.padTop);

    BITMAP* bmp = e.smooth ? sheet.paintSmooth() : sheet.paintMono();
    // A 32-bit sheet holds its own colours, so no palette is passed; an 8-bit sheet needs the
    // three-colour palette that saveMono writes.
    bool ok = e.smooth ? save_pcx(e.picture.c_str(), bmp, nullptr) == 0 : FontSheet::saveMono(e.picture.c_str(), bmp);
    // The summary is printed even when writing failed; the error follows it.
    std::printf("makefonts: %s %dx%d, boxes %d px high, baseline %d\n", e.picture.c_str(), bmp->w, bmp->h,
                sheet.boxHeight(), sheet.baseline());
    // The bitmap is freed whether or not the write succeeded.
    destroy_bitmap(bmp);
    if (!ok) std::fprintf(stderr, "makefonts: cannot write %s\n", e.picture.c_str());
    return ok;
}

} // namespace

// Exit codes: 2 for bad usage, 1 when the list, Allegro or any font fails, and 0 when every sheet
// is written.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: makefonts <font list> <font folder>\n");
        return 2;
    }
    FontList list;
    if (!list.read(argv[1])) {
        std::fprintf(stderr, "makefonts: %s\n", list.error().c_str());
        return 1;
    }
    // The list is read first, so a malformed list is reported before Allegro starts; SYSTEM_NONE
    // starts Allegro with no display driver.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "makefonts: Allegro could not start\n");
        return 1;
    }
    // Stops at the first font that fails; sheets written before it stay on disk.
    for (const FontEntry& e : list.entries())
        if (!makeFont(e, argv[2])) return 1;
    return 0;
}
