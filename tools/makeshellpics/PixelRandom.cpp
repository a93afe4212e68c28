// PixelRandom: the pictures' own deterministic random numbers (a fixed-seed generator and
// hash-based value noise), so every build paints the same pixels on every machine.
#include "tools/makeshellpics/PixelRandom.h"

#include <cmath>

namespace {

// Scrambles a 64-bit value so that neighbouring inputs give unrelated outputs; both next() and
// hash() depend on it.
uint64_t mix(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Eases t in 0..1 with zero slope at 0 and 1, so noise has no creases at cell borders.
double smooth(double t) { return t * t * (3 - 2 * t); }

} // namespace

uint32_t PixelRandom::next()
{
    state_ += 0x9e3779b97f4a7c15ULL;
    return static_cast<uint32_t>(mix(state_) >> 32);
}

double PixelRandom::unit()
{
    // Dividing the 32-bit value by 2^32 keeps the result strictly below 1.
    return next() / 4294967296.0;
}

int PixelRandom::below(int n)
{
    return static_cast<int>(unit() * n);
}

double PixelRandom::hash(uint32_t seed, int x, int y)
{
    uint64_t key = (static_cast<uint64_t>(seed) << 40) ^ (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 20) ^
                   static_cast<uint32_t>(y) ^ (static_cast<uint64_t>(static_cast<uint32_t>(y)) << 52);
    // The top 53 bits divided by 2^53 give a value in [0, 1).
    return (mix(key + 0x9e3779b97f4a7c15ULL) >> 11) / 9007199254740992.0;
}

double PixelRandom::noise(uint32_t seed, double x, double y, double cell)
{
    double fx = x / cell;
    double fy = y / cell;
    // floor rather than a cast, so negative coordinates fall into the cell to their left.
    int ix = static_cast<int>(std::floor(fx));
    int iy = static_cast<int>(std::floor(fy));
    double tx = smooth(fx - ix);
    double ty = smooth(fy - iy);
    double a = hash(seed, ix, iy);
    double b = hash(seed, ix + 1, iy);
    double c = hash(seed, ix, iy + 1);
    double d = hash(seed, ix + 1, iy + 1);
    // Blends the four corner hashes bilinearly by the smoothed fractions tx and ty.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double PixelRandom::fractal(uint32_t seed, double x, double y, double cell, int octaves)
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * noise(seed + static_cast<uint32_t>(i) * 977u, x, y, cell);
        total += weight;
        weight *= 0.5;
        cell *= 0.5;
    }
    // Dividing by the summed weights keeps the result 0..1; for example, four octaves have a total
    // weight of 1.875.
    return sum / total;
}
