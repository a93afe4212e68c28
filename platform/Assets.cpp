// Assets: picture loading with a clear message and exit code 1 for a missing or broken file.
#include "platform/Assets.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The handler in force until a test replaces it: ends the program with exit code 1.
void defaultFail(const std::string& message)
{
    Assets::die(message, 1);
}

// Shared by every fail call; a replaced handler may return, and the callers then go on and return
// null (or a blank frame from cutFrame).
Assets::FailHandler failHandler = defaultFail;

} // namespace

void Assets::die(const std::string& message, int exitCode)
{
    // Leaves graphics mode first when a screen is open, so the message is not shown over a running
    // display.
    if (screen) set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    std::fprintf(stderr, "scolopendra: %s\n", message.c_str());
    // Without a system driver allegro_message would only print the same text again.
    if (system_driver) allegro_message("%s\n", message.c_str());
    std::exit(exitCode);
}

void Assets::noDisplay()
{
    // Falls back to a fixed reason when allegro_error is empty.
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
    failHandler = handler ? handler : defaultFail;
}

namespace {

// Little-endian 16 bits; bytes 0x40, 0x01 give 320.
int le16(const unsigned char* p) { return p[0] | p[1] << 8; }

// The header's own promises: 256 colours or true colour, a sane size, lines that cover the width.
std::string pcxHeaderProblem(const unsigned char* h)
{
    if (h[0] != 0x0A || h[2] != 1) return "not a PCX file";
    if (h[3] != 8 || (h[65] != 1 && h[65] != 3)) return "not a PCX picture of 256 colours or true colour";
    // Width and height are end minus start plus one, so fields 0 and 63 give 64.
    int width = le16(h + 8) - le16(h + 4) + 1;
    int height = le16(h + 10) - le16(h + 6) + 1;
    int lineBytes = le16(h + 66);
    char text[128];
    if (width < 1 || height < 1 || width > Assets::MaxPictureSide || height > Assets::MaxPictureSide) {
        std::snprintf(text, sizeof text, "its header claims %d x %d pixels; at most %d x %d are allowed",
                      width, height, Assets::MaxPictureSide, Assets::MaxPictureSide);
        return text;
    }
    // A line may hold exactly the width or one padding byte more; a width of 63 allows 63 or 64.
    if (lineBytes < width || lineBytes > width + 1) {
        std::snprintf(text, sizeof text, "its header claims %d bytes per line for a width of %d", lineBytes, width);
        return text;
    }
    return "";
}

// True when the run-length data holds every byte of every line the header promises.
bool pcxDataComplete(std::FILE* f, const unsigned char* h)
{
    // Bytes to unpack: lines times h[65] times bytes per line, so 16 lines, 1 and 64 need 1024.
    long need = long(le16(h + 10) - le16(h + 6) + 1) * h[65] * le16(h + 66);
    for (long got = 0; got < need;) {
        int c = std::fgetc(f);
        // A byte with both top bits set is a run: its low six bits count the copies of the byte
        // after it, so 0xC5 adds 5; any other byte adds one.
        bool run = c != EOF && (c & 0xC0) == 0xC0;
        // A run whose value byte is missing counts as cut short too.
        if (c == EOF || (run && std::fgetc(f) == EOF)) return false;
        got += run ? (c & 0x3F) : 1;
    }
    return true;
}

} // namespace

std::string Assets::pcxProblem(const char* name)
{
    std::FILE* f = std::fopen(name, "rb");
    if (!f) return "missing from the game folder";
    unsigned char h[128];
    // A header shorter than 128 bytes is never checked field by field.
    std::string problem = std::fread(h, 1, sizeof h, f) == sizeof h ? pcxHeaderProblem(h) : "cut short";
    // The data is only scanned after the header passed, so its sizes are sane.
    if (problem.empty() && !pcxDataComplete(f, h)) problem = "cut short";
    std::fclose(f);
    return problem;
}

BITMAP* Assets::loadPicture(const char* name)
{
    std::string problem = pcxProblem(name);
    // load_bitmap is reached only for files that passed every check; if it still fails, the
    // message says the file is not valid.
    BITMAP* picture = problem.empty() ? load_bitmap(name, nullptr) : nullptr;
    if (!picture)
        fail(std::string("cannot load the picture ") + name + " (" +
             (problem.empty() ? "not a valid PCX file" : problem) + ")");
    return picture;
}

BITMAP* Assets::loadSheet(const char* name, int minW, int minH)
{
    BITMAP* sheet = loadPicture(name);
    // A null sheet skips the size check; that only happens when a replaced handler returned.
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
    // The frame starts in the mask colour, so a null sheet gives a blank frame.
    clear_to_color(frame, makecol(255, 0, 255));
    if (sheet) blit(sheet, frame, x, y, 0, 0, w, h);
    return frame;
}

SongModule* Assets::loadSong(const char* file)
{
    SongModule* song = FMUSIC_LoadSong(file);
    if (!song) Assets::fail(std::string("cannot load the song ") + file + " (missing or not a valid XM file)");
    return song;
}

SoundSample* Assets::loadSample(const char* file, unsigned mode)
{
    SoundSample* sample = FSOUND_Sample_Load(FSOUND_FREE, file, mode, 0, 0);
    if (!sample) Assets::fail(std::string("cannot load the sound ") + file + " (missing or not a valid WAV file)");
    return sample;
}
