// FlyerSheets: wing beats, turns, shading and outlines of the wasp's and the butterfly's frames.
#include "tools/makesprites/FlyerSheets.h"

#include <cmath>
#include <cstdio>

#include "tools/common/Palette.h"
#include "tools/makesprites/SheetPicture.h"
#include "tools/makesprites/Turning.h"

namespace {

const int Rows = 8;
const int Frames = 8;
const int WaspSize = 48;
const int ButterflySize = 32;
const int WingRoot = 4;  // the wasp's wings grow this far right of its middle column

const Turning::Shades Shades = {
    {0xfbf236, {0xdf7126, 0xffffff}},  // yellow
    {0x222034, {0x000000, 0x3f3f74}},  // black with a blue sheen
    {0xcbdbfc, {0x9badb7, 0xffffff}},  // wasp wings
    {0xd77bba, {0x76428a, 0xffffff}},  // pink wings
    {0x76428a, {0x45283c, 0xd77bba}},  // dark wing tips
    {0x45283c, {0x222034, 0x8f563b}},  // butterfly body
};

// One layer: turned, shaded, outlined, then laid over what is already there.
void addLayer(PixelGrid& frame, const PixelGrid& layer, double degrees, bool outline)
{
    PixelGrid g = Turning::shaded(Turning::turned(layer, degrees, frame.width()), Shades);
    if (outline) g.outline(palette::Outline);
    frame.stack(g, 0, 0);
}

// The layer centred on a square canvas, so that turning keeps it inside the frame.
PixelGrid centred(const PixelGrid& g, int size)
{
    PixelGrid out(size, size);
    out.stack(g, (size - g.width()) / 2, (size - g.height()) / 2);
    return out;
}

} // namespace

FlyerSheets::FlyerSheets(const std::string& dataDir)
    : wasp_(dataDir + "/wasp.txt"), butterfly_(dataDir + "/butterfly.txt")
{
}

bool FlyerSheets::makeAll()
{
    return ready(wasp_, {"wasp_body", "wasp_wing", "wasp_legs"}) &&
           ready(butterfly_, {"butterfly_body", "butterfly_wings", "butterfly_feelers"}) && makeWasp() &&
           makeButterfly();
}

bool FlyerSheets::ready(const SpriteBook& book, std::initializer_list<const char*> names) const
{
    if (!book.ok()) {
        std::fprintf(stderr, "makesprites: %s\n", book.error().c_str());
        return false;
    }
    for (const char* n : names)
        if (!book.drawable(n)) {
            std::fprintf(stderr, "makesprites: grid %s is missing or uses a character without a colour\n", n);
            return false;
        }
    return true;
}

// Row 2 flies left; each further row is 45 degrees further clockwise round the loop.
double FlyerSheets::waspAngle(int row)
{
    return std::fmod(180.0 + 45.0 * row, 360.0);
}

// Heading 0 flies left; each further heading is 45 degrees anticlockwise.
double FlyerSheets::butterflyAngle(int heading)
{
    return std::fmod(270.0 - 45.0 * heading + 360.0, 360.0);
}

double FlyerSheets::wingSpread(int frame)
{
    return 0.65 + 0.35 * std::cos(2.0 * M_PI * frame / Frames);
}

PixelGrid FlyerSheets::waspFrame(int row, int frame) const
{
    // The right wings beat about their root at the side of the body; the left ones mirror them.
    PixelGrid wing = wasp_.grid("wasp_wing");
    PixelGrid wings = Turning::narrowed(wing, wingSpread(frame), wing.width() / 2 + WingRoot);
    wings.stack(wings.mirrored(), 0, 0);
    double angle = waspAngle(row);
    PixelGrid out(WaspSize, WaspSize);
    addLayer(out, centred(wasp_.grid("wasp_legs"), WaspSize), angle, false);
    addLayer(out, centred(wings, WaspSize), angle, true);
    addLayer(out, centred(wasp_.grid("wasp_body"), WaspSize), angle, true);
    return out;
}

PixelGrid FlyerSheets::butterflyFrame(int heading, int frame) const
{
    PixelGrid wings = butterfly_.grid("butterfly_wings");
    double spread = wingSpread(frame);
    wings = Turning::narrowed(wings, spread, wings.width() / 2);
    if (spread < 0.55) wings = Turning::recoloured(wings, {{0xd77bba, 0xfbf236}});  // raised: the undersides
    double angle = butterflyAngle(heading);
    PixelGrid out(ButterflySize, ButterflySize);
    addLayer(out, centred(butterfly_.grid("butterfly_feelers"), ButterflySize), angle, false);
    addLayer(out, centred(wings, ButterflySize), angle, true);
    addLayer(out, centred(butterfly_.grid("butterfly_body"), ButterflySize), angle, true);
    return out;
}

bool FlyerSheets::makeWasp()
{
    SheetPicture sheet(WaspSize * Frames, WaspSize * Rows);
    for (int r = 0; r < Rows; ++r)
        for (int j = 0; j < Frames; ++j) sheet.place(waspFrame(r, j), WaspSize * j, WaspSize * r);
    if (sheet.save("wasp.pcx")) return true;
    std::fprintf(stderr, "makesprites: cannot write wasp.pcx\n");
    return false;
}

bool FlyerSheets::makeButterfly()
{
    SheetPicture sheet(ButterflySize * Frames, ButterflySize * Rows);
    for (int h = 0; h < Rows; ++h)
        for (int j = 0; j < Frames; ++j) sheet.place(butterflyFrame(h, j), ButterflySize * j, ButterflySize * h);
    if (sheet.save("butterfly.pcx")) return true;
    std::fprintf(stderr, "makesprites: cannot write butterfly.pcx\n");
    return false;
}
