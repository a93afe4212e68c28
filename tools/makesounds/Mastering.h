// Mastering: turns a raw mix into 16-bit samples: no DC, faded edges, a set peak level.
#pragma once

#include "tools/makesounds/Recipe.h"

#include <cstdint>
#include <vector>

class Mastering {
public:
    // The finished samples; an all-silent mix stays silent.
    static std::vector<int16_t> finish(std::vector<double> mix, const Recipe& recipe, int rate);

private:
    static void removeDc(std::vector<double>& mix, int rate);
    static void fadeEdges(std::vector<double>& mix, double fadeIn, double fadeOut, int rate);
};
