// Filter: trapezoidal state-variable filter, one sample at a time.
#include "tools/makesounds/Filter.h"

#include <algorithm>
#include <cmath>

// k_ is the damping 1/q; the default q of 0.707 gives a k_ of about 1.414.
Filter::Filter(FilterKind kind, double q, double sampleRate) : kind_(kind), k_(1.0 / q), rate_(sampleRate) {}

double Filter::process(double in, double cutoff)
{
    if (kind_ == FilterKind::None) return in;
    const double pi = 3.14159265358979323846;
    // Clamping the cutoff to 10 Hz .. 0.45 x rate keeps tan finite, because tan grows without
    // bound as the cutoff nears half the rate; at 44100 Hz the ceiling is 19845 Hz.
    double g = std::tan(pi * std::clamp(cutoff, 10.0, 0.45 * rate_) / rate_);
    double a1 = 1.0 / (1.0 + g * (g + k_));
    double a2 = g * a1;
    double a3 = g * a2;
    double v3 = in - ic2_;
    double v1 = a1 * ic1_ + a2 * v3;
    double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    if (kind_ == FilterKind::Lowpass) return v2;
    if (kind_ == FilterKind::Bandpass) return v1;
    // Highpass is the input minus the damped bandpass minus the lowpass.
    return in - k_ * v1 - v2;
}
