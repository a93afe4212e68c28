// Assets: picture loading with a clear message and exit code 1 for a missing or broken file.
#include "shell/Assets.h"

#include <cstdio>
#include <cstdlib>

namespace {

void defaultFail(const std::string& message)
{
    // Unless setFailHandler replaces it, a load failure ends the program with exit code 1.
    Assets::die(message, 1);
}

// fail() calls whatever handler is set here; with a handler that returns, loadPicture, loadSheet
// and cutFrame go on and return nullptr.
Assets::FailHandler failHandler = defaultFail;

} // namespace

void Assets::die(const std::string& message, int exitCode)
{
    // Leaves graphics mode first so that the message can be seen.
    if (screen) set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    std::fprintf(stderr, "scolopendra: %s\n", message.c_str());
    // Without a system driver allegro_message would only print the same text again.
    if (system_driver) allegro_message("%s\n", message.c_str());
    std::exit(exitCode);
}

void Assets::noDisplay()
{
    // A failed display uses exit code -1 instead of 1; when allegro_error is empty, a fixed reason
    // stands in the message.
    die(std::string("cannot open a 640 x 480 display: ") +
            (allegro_error[0] ? allegro_error : "no graphics system available"),
        -1);
}

void Assets::fail(const std::string& message)
{
    failHandler(message);
}

void Assets::setFailHandler(FailHandler handler)
{
    // Passing null restores the exiting default.
    failHandler = handler ? handler : defaultFail;
}

// A PCX file whose run-length data ends before its last scan line (a short or cut file).
static bool pcxIsComplete(const char* name)
{
    std::FILE* f = std::fopen(name, "rb");
    if (!f) return false;
    unsigned char h[128];
    // A PCX file starts with a 128-byte header whose first byte is 0x0A.
    bool ok = std::fread(h, 1, sizeof h, f) == sizeof h && h[0] == 0x0A;
    long need = 0;
    if (ok) {
        // Height is Ymax - Ymin + 1 from the little-endian words at 10 and 6; the decoded size is
        // height times the plane count (byte 65) times the bytes per line (66-67). E.g. 0 to 479,
        // 1 plane, 640 bytes gives 307200.
        long height = (h[10] | h[11] << 8) - (h[6] | h[7] << 8) + 1;
        need = height * h[65] * (h[66] | h[67] << 8);
        ok = height > 0 && need > 0;
    }
    long got = 0;
    while (ok && got < need) {
        int c = std::fgetc(f);
        // A byte with both top bits set is a run of (c & 0x3F) copies of the byte after it; any
        // other byte is one literal byte, so 0xC5 followed by a value gives 5 bytes.
        bool run = c != EOF && (c & 0xC0) == 0xC0;
        // A run marker whose value byte is missing also makes the file count as cut.
        if (c == EOF || (run && std::fgetc(f) == EOF)) ok = false;
        got += run ? (c & 0x3F) : 1;
    }
    std::fclose(f);
    return ok;
}

BITMAP* Assets::loadPicture(const char* name)
{
    BITMAP* picture = pcxIsComplete(name) ? load_bitmap(name, nullptr) : nullptr;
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
        // The too-small sheet is freed before fail() so that nothing is leaked when the handler
        // returns.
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
    // Magenta is Allegro's mask colour in true-colour modes, so whatever the blit leaves uncovered
    // (past the sheet's edge, or everything when there is no sheet) stays transparent for
    // draw_sprite.
    clear_to_color(frame, makecol(255, 0, 255));
    if (sheet) blit(sheet, frame, x, y, 0, 0, w, h);
    return frame;
}
