// looks: answers the end-to-end tests' questions about a screenshot (a PNG) in one quick run, where
// an image tool would take a tenth of a second a question.
//
//   looks FILE pixel X Y                 "R G B" of one pixel (0..255)
//   looks FILE mean X Y W H              mean brightness of a region (0..255, rounded down)
//   looks FILE max X Y W H               brightest pixel of a region (0..255)
//   looks FILE channel r|g|b X Y W H     mean of one channel over a region (0..255, rounded down)
//   looks FILE box RRGGBB X Y W H        "WxH+X+Y": the box around the pixels of exactly that colour
//                                        in the region, relative to the region ("0x0+0+0": none)
//   looks differs FILE1 FILE2 X Y W H    exit 0 when the two differ anywhere in the region, else 1
//
// Brightness is Rec. 709 luma of the sRGB values, as the tests' thresholds were set with. A region
// is clipped to the picture. A file that cannot be read exits 2 with a message.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; }
};

struct Region {
    int x0, y0, x1, y1;  // x1, y1 past the end
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

[[noreturn]] void quit(const std::string& why, int code = 2)
{
    std::fprintf(stderr, "looks: %s\n", why.c_str());
    std::exit(code);
}

Picture load(const char* path)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) quit(std::string(path) + ": " + image.message);
    image.format = PNG_FORMAT_RGB;
    Picture p;
    p.w = static_cast<int>(image.width);
    p.h = static_cast<int>(image.height);
    p.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        quit(std::string(path) + ": " + image.message);
    }
    return p;
}

int number(const char* text)
{
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < -1000000 || v > 1000000) quit(std::string("not a number: ") + text);
    return static_cast<int>(v);
}

Region region(const Picture& p, char** a)
{
    int x = number(a[0]), y = number(a[1]), w = number(a[2]), h = number(a[3]);
    return {std::max(x, 0), std::max(y, 0), std::min(x + w, p.w), std::min(y + h, p.h)};
}

double luma(const unsigned char* c) { return 0.212656 * c[0] + 0.715158 * c[1] + 0.072186 * c[2]; }

void mean(const Picture& p, Region r, int channel)
{
    double sum = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) sum += channel < 0 ? luma(p.at(x, y)) : p.at(x, y)[channel];
    long n = r.empty() ? 1 : static_cast<long>(r.x1 - r.x0) * (r.y1 - r.y0);
    std::printf("%d\n", static_cast<int>(sum / n + 1e-9));
}

void brightest(const Picture& p, Region r)
{
    double most = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) most = std::max(most, luma(p.at(x, y)));
    std::printf("%d\n", static_cast<int>(most + 1e-9));
}

void box(const Picture& p, const char* hex, Region r)
{
    unsigned long c = std::strtoul(hex, nullptr, 16);
    const unsigned char want[3] = {static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                                   static_cast<unsigned char>(c)};
    int left = r.x1, top = r.y1, right = -1, bottom = -1;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            if (std::memcmp(p.at(x, y), want, 3) == 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) std::printf("0x0+0+0\n");
    else std::printf("%dx%d+%d+%d\n", right - left + 1, bottom - top + 1, left - r.x0, top - r.y0);
}

int differs(char** a)
{
    Picture one = load(a[0]), two = load(a[1]);
    if (one.w != two.w || one.h != two.h) return 0;
    Region r = region(one, a + 2);
    for (int y = r.y0; y < r.y1; ++y)
        if (std::memcmp(one.at(r.x0, y), two.at(r.x0, y), static_cast<size_t>(std::max(r.x1 - r.x0, 0)) * 3) != 0)
            return 0;
    return 1;
}

int channelIndex(const char* name)
{
    if (std::strcmp(name, "r") == 0) return 0;
    if (std::strcmp(name, "g") == 0) return 1;
    if (std::strcmp(name, "b") == 0) return 2;
    quit(std::string("no channel ") + name);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 8 && std::strcmp(argv[1], "differs") == 0) return differs(argv + 2);
    if (argc < 3) quit("usage: looks FILE pixel|mean|max|channel|box ...");
    std::string ask = argv[2];
    Picture p = load(argv[1]);
    if (ask == "pixel" && argc == 5) {
        int x = number(argv[3]), y = number(argv[4]);
        if (x < 0 || y < 0 || x >= p.w || y >= p.h) quit("no pixel there");
        const unsigned char* c = p.at(x, y);
        std::printf("%d %d %d\n", c[0], c[1], c[2]);
    } else if (ask == "mean" && argc == 7) {
        mean(p, region(p, argv + 3), -1);
    } else if (ask == "max" && argc == 7) {
        brightest(p, region(p, argv + 3));
    } else if (ask == "channel" && argc == 8) {
        mean(p, region(p, argv + 4), channelIndex(argv[3]));
    } else if (ask == "box" && argc == 8) {
        box(p, argv[3], region(p, argv + 4));
    } else {
        quit("cannot answer: " + ask);
    }
    return 0;
}
