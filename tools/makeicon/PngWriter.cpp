// PngWriter: writes a Canvas as an 8-bit RGBA PNG (transparent where the canvas is clear), the
// format desktops read icons in; compressed with zlib.
#include "tools/makeicon/PngWriter.h"

#include "tools/common/Palette.h"

#include <cstdint>
#include <cstdio>
#include <vector>
#include <zlib.h>

namespace {

void put32(std::vector<unsigned char>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data)
{
    put32(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<uint32_t>(crc));
}

// Each row: filter type 0 (none), then R G B A per pixel.
std::vector<unsigned char> rows(const Canvas& c)
{
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<size_t>(c.height() * (1 + 4 * c.width())));
    for (int y = 0; y < c.height(); ++y) {
        raw.push_back(0);
        for (int x = 0; x < c.width(); ++x) {
            int ink = c.get(x, y);
            uint32_t rgb = ink == ink::Clear ? 0 : palette::Colours[ink];
            raw.push_back(static_cast<unsigned char>(palette::red(rgb)));
            raw.push_back(static_cast<unsigned char>(palette::green(rgb)));
            raw.push_back(static_cast<unsigned char>(palette::blue(rgb)));
            raw.push_back(ink == ink::Clear ? 0 : 255);
        }
    }
    return raw;
}

} // namespace

bool PngWriter::save(const Canvas& c, const std::string& path)
{
    std::vector<unsigned char> raw = rows(c);
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) return false;
    packed.resize(packedSize);

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    put32(header, static_cast<uint32_t>(c.width()));
    put32(header, static_cast<uint32_t>(c.height()));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, adaptive filters, no interlace
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});

    // Written beside the target and renamed over it, so a reader never sees half a file.
    std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    ok = std::fclose(f) == 0 && ok;
    return ok && std::rename(temp.c_str(), path.c_str()) == 0;
}
