// Test helpers: temporary folders, fixture pictures and the throwing fail handler.
#include "tests/support/TestSupport.h"

#include "platform/Assets.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {
void throwingFail(const std::string& message)
{
    // This is what Assets calls while a FailCatcher is alive, turning a reported failure into an
    // exception that a test can catch.
    throw AssetFailure(message);
}
} // namespace

FailCatcher::FailCatcher() { Assets::setFailHandler(throwingFail); }
FailCatcher::~FailCatcher() { Assets::setFailHandler(nullptr); }

TempDir::TempDir()
{
    oldCwd_ = fs::current_path().string();
    std::string tmpl = (fs::temp_directory_path() / "scolo-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why the string's own writable buffer is
    // passed.
    char* made = mkdtemp(tmpl.data());
    if (!made) throw std::runtime_error("mkdtemp failed");
    dir_ = made;
    // Files that the tested code opens by a bare name therefore land in the fresh folder.
    fs::current_path(dir_);
}

TempDir::~TempDir()
{
    // The error_code overloads keep the destructor from throwing, and the old directory is
    // restored before the folder is removed.
    std::error_code ec;
    fs::current_path(oldCwd_, ec);
    fs::remove_all(dir_, ec);
}

void TempDir::writeFile(const std::string& name, const std::string& bytes) const
{
    std::ofstream out(dir_ + "/" + name, std::ios::binary);
    out << bytes;
}

std::string TempDir::readFile(const std::string& name) const
{
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    // A missing file reads the same as an empty one.
    if (!in) return "";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

BITMAP* solidBitmap(int w, int h, int colour)
{
    BITMAP* bmp = create_bitmap(w, h);
    // Any negative colour, the default -1 included, gives white.
    clear_to_color(bmp, colour < 0 ? makecol(255, 255, 255) : colour);
    return bmp;
}

void writeSolidPcx(const std::string& name, int w, int h, int colour)
{
    BITMAP* bmp = solidBitmap(w, h, colour);
    // The file is saved relative to the working directory, which is the TempDir's folder while one
    // is alive.
    save_pcx(name.c_str(), bmp, nullptr);
    destroy_bitmap(bmp);
}

void writeOpaqueFieldPictures()
{
    writeSolidPcx("mushroom.pcx", 80, 16);
    writeSolidPcx("stone.pcx", 16, 16);
    writeSolidPcx("deadly.pcx", 16, 16);
    writeSolidPcx("mushKaboom.pcx", 181, 20);
    writeSolidPcx("poisonKaboom.pcx", 601, 41);
    writeSolidPcx("deadlykaboom.pcx", 128, 8);
}

void copyGameFile(const std::string& name)
{
    fs::copy_file(fs::path(GAME_DIR) / name, fs::current_path() / name, fs::copy_options::overwrite_existing);
}

int opaquePixels(BITMAP* bmp)
{
    int n = 0;
    // Magenta counts as transparent; every other colour counts as opaque.
    int key = makecol(255, 0, 255);
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x)
            if (getpixel(bmp, x, y) != key) ++n;
    return n;
}

std::string craftedPcx(int w, int h, int lineBytes, int planes, long dataBytes, int bitsPerPixel)
{
    std::string s(128, '\0');
    // Writes v little-endian, so w = 640 gives 639, stored as 0x7F at offset 8 and 0x02 at offset
    // 9.
    auto put16 = [&s](int at, int v) {
        s[at] = char(v & 0xFF);
        s[at + 1] = char((v >> 8) & 0xFF);
    };
    s[0] = 0x0A;
    s[1] = 5;
    s[2] = 1;
    s[3] = char(bitsPerPixel);
    put16(8, w - 1);  // the minimum corner stays (0, 0)
    put16(10, h - 1);
    s[65] = char(planes);
    put16(66, lineBytes);
    // The claimed sizes are not checked against dataBytes, so the data can be shorter or longer
    // than the header says.
    return s + std::string(size_t(dataBytes), '\x01');
}
