// PixelRandom: the pictures' own deterministic random numbers (a fixed-seed generator and
// hash-based value noise), so every build paints the same pixels on every machine.
#pragma once

#include <cstdint>

class PixelRandom {
public:
    explicit PixelRandom(uint32_t seed) : state_(seed) {}

    uint32_t next();
    // 0 <= unit() < 1.
    double unit();
    // 0 <= below(n) < n.
    int below(int n);
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }

    // A value 0..1 fixed by (seed, x, y).
    static double hash(uint32_t seed, int x, int y);
    // Smooth noise 0..1 over cells of `cell` pixels.
    static double noise(uint32_t seed, double x, double y, double cell);
    // Octaves of noise from `cell` down, each half the size and half the weight.
    static double fractal(uint32_t seed, double x, double y, double cell, int octaves);

private:
    uint64_t state_;
};
