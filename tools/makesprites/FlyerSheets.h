// FlyerSheets: the sheets of the two flying creatures, each drawn once head up in data/sprites and
// turned to every direction it flies in: wasp.pcx (eight rows of eight 48 x 48 frames, one row per
// direction of its loop) and butterfly.pcx (eight rows of eight 32 x 32 frames, one per heading).
#pragma once

#include <string>

#include "tools/makesprites/PixelGrid.h"
#include "tools/makesprites/SpriteBook.h"

class FlyerSheets {
public:
    // dataDir holds wasp.txt and butterfly.txt.
    explicit FlyerSheets(const std::string& dataDir);
    // Writes both sheets into the working directory; on a fault prints it and returns false.
    bool makeAll();

    // Clockwise turn from head up for a row of each sheet.
    static double waspAngle(int row);
    static double butterflyAngle(int heading);
    // How far the wings are spread in frame j of the beat (1 flat out).
    static double wingSpread(int frame);

    PixelGrid waspFrame(int row, int frame) const;
    PixelGrid butterflyFrame(int heading, int frame) const;

private:
    bool ready(const SpriteBook& book, std::initializer_list<const char*> names) const;
    bool makeWasp();
    bool makeButterfly();

    SpriteBook wasp_;
    SpriteBook butterfly_;
};
