// Bursts: the explosion animations, drawn procedurally from a fixed seed so every build gives the
// same pixels: puffs of fire that cool into smoke, sparks and flying debris, all in palette colours.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/makesprites/PixelGrid.h"

// Colours of one kind of burst; each list runs from light (or hot) to dark (or cool).
struct BurstLook {
    std::vector<uint32_t> fire;   // heat bands, hottest first
    std::vector<uint32_t> smoke;  // 3 shades: lit, mid, shadow
    std::vector<uint32_t> sparks; // by age, youngest first
    std::vector<uint32_t> debris; // 3 shades, or empty for no debris
};

// Shape and timing of one kind of burst.
struct BurstPlan {
    int size = 24;          // square frame edge in pixels
    int frames = 8;
    int puffs = 7;
    int sparks = 10;
    int chunks = 0;         // debris pieces
    uint32_t seed = 1;
    float reach = 0.5f;     // how far puffs travel, in frame radii
    float puffSize = 0.45f; // puff radius at its largest, in frame radii
    float cooling = 1.3f;   // heat lost over the whole animation
    float swellEnd = 0.3f;  // share of the animation during which the puffs swell
    float drift = 0.25f;    // how far smoke rises, in frame radii
    int shiftX = 0;         // centre of the burst right of the frame's centre, in pixels
};

class Bursts {
public:
    // The frames of a fire burst that cools into smoke.
    static std::vector<PixelGrid> fireball(const BurstPlan& plan, const BurstLook& look);
    // The looping 16 x 8 frames of a travelling purple blast.
    static std::vector<PixelGrid> purpleBlast();
};
