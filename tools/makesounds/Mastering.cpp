// Mastering: DC blocking, raised-cosine edge fades and peak normalisation.
#include "tools/makesounds/Mastering.h"

#include <algorithm>
#include <cmath>

namespace {
const double Pi = 3.14159265358979323846;
}

std::vector<int16_t> Mastering::finish(std::vector<double> mix, const Recipe& recipe, int rate)
{
    // The steps run in this order so the fades and the peak search see the already filtered
    // signal, and the fades land on exactly zero.
    removeDc(mix, rate);
    fadeEdges(mix, recipe.fadeIn, recipe.fadeOut, rate);
    double peak = 0.0;
    for (double v : mix) peak = std::max(peak, std::fabs(v));
    // With peakDb -3 the target is 32767 x 0.708, about 23197, divided by the loudest absolute
    // sample; a silent mix gets scale 0 and stays all zeros.
    double scale = peak > 0.0 ? 32767.0 * std::pow(10.0, recipe.peakDb / 20.0) / peak : 0.0;
    std::vector<int16_t> out(mix.size());
    // Clamping to +-32767 keeps the range symmetric, so -32768 is never written.
    for (size_t i = 0; i < mix.size(); ++i) out[i] = int16_t(std::lround(std::clamp(mix[i] * scale, -32767.0, 32767.0)));
    return out;
}

// One-pole high-pass at 12 Hz: inaudible, but a thud's lopsided swing no longer leaves an offset.
void Mastering::removeDc(std::vector<double>& mix, int rate)
{
    // r is the feedback pole; at 44100 Hz it is 1 - 2 x pi x 12 / 44100, about 0.99829.
    double r = 1.0 - 2.0 * Pi * 12.0 / rate;
    double lastIn = 0.0, lastOut = 0.0;
    for (double& v : mix) {
        double out = v - lastIn + r * lastOut;
        lastIn = v;
        lastOut = out;
        v = out;
    }
}

void Mastering::fadeEdges(std::vector<double>& mix, double fadeIn, double fadeOut, int rate)
{
    size_t in = std::min(mix.size(), size_t(std::lround(fadeIn * rate)));
    size_t out = std::min(mix.size(), size_t(std::lround(fadeOut * rate)));
    // Gain follows a half cosine from 0 at the first sample up toward 1; fade lengths are capped
    // at the buffer size, so a long fade covers the whole sound.
    for (size_t i = 0; i < in; ++i) mix[i] *= 0.5 - 0.5 * std::cos(Pi * double(i) / in);
    // Mirrors the fade-in from the end, so the last sample gets gain 0.
    for (size_t i = 0; i < out; ++i) mix[mix.size() - 1 - i] *= 0.5 - 0.5 * std::cos(Pi * double(i) / out);
}
