// GrassPainter: the playfield background, a quiet forest floor in three bands: the open field,
// the darker dark green zone (from y 354) and the darkest strip under the status line (y 452).
#pragma once

#include "tools/makeshellpics/Canvas.h"
#include "tools/makeshellpics/PixelRandom.h"

class GrassPainter {
public:
    static constexpr int Width = 640;
    static constexpr int Height = 480;
    static constexpr int DarkZoneTop = 354;
    static constexpr int StatusStripTop = 452;

    Canvas paint() const;

private:
    // The colours of one band: ground, clumps (denser where the clump noise is high), dark and
    // light specks, and the tips of grass tufts (Clear: no tufts).
    struct Band {
        int ground;
        int clump;
        double clumpMin, clumpMax; // share of clump pixels from thin to dense areas
        int speckDark;
        int speckLight;
        int tuft;
    };
    static const Band& bandAt(int y);
    void paintFloor(Canvas& c) const;
    void scatterLitter(Canvas& c, PixelRandom& rnd) const;
    void scatterTufts(Canvas& c, PixelRandom& rnd) const;
    // Darkens a detail's colour by one step inside the lower bands.
    static int detailInk(int colour, int y);
};
