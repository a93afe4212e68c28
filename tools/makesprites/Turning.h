// Turning: what the sprite tool does to a creature drawn once, head up, to get its frames: narrow
// its wings to make them beat, turn it to any angle without blurring (each pixel stays a palette
// colour), and shade it from the top left after the turn.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "tools/makesprites/PixelGrid.h"

class Turning {
public:
    // Dark and light shades of each base colour; colours not listed stay flat.
    using Shades = std::map<uint32_t, std::pair<uint32_t, uint32_t>>;

    // The grid twice as large, edges kept sharp and diagonals smoothed (the Scale2x rule).
    static PixelGrid doubled(const PixelGrid& g);
    // The grid turned clockwise by degrees about its centre onto a size x size grid with the same
    // centre; diagonals are sampled from an eightfold enlargement so they stay clean.
    static PixelGrid turned(const PixelGrid& g, double degrees, int size);
    // The grid squeezed sideways towards column axisX by factor (0..1], as a raised wing looks.
    static PixelGrid narrowed(const PixelGrid& g, double factor, int axisX);
    // Each colour swapped for its partner in swaps (both ways).
    static PixelGrid recoloured(const PixelGrid& g, const std::map<uint32_t, uint32_t>& swaps);
    // Light from the top left: pixels on an upper or left edge take the light shade, pixels on a
    // lower or right edge the dark one.
    static PixelGrid shaded(const PixelGrid& g, const Shades& shades);
};
