// Filter: a two-pole state-variable filter (trapezoidal form) whose cutoff may change every
// sample without blowing up; gives low-, high- or band-pass output.
#pragma once

#include "tools/makesounds/Recipe.h"

class Filter {
public:
    Filter(FilterKind kind, double q, double sampleRate);
    // Filters one sample at the given cutoff in Hz.
    double process(double in, double cutoff);

private:
    FilterKind kind_;
    double k_;
    double rate_;
    double ic1_ = 0.0, ic2_ = 0.0;
};
