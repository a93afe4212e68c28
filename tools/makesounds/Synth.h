// Synth: renders the voices of a Recipe into one buffer of samples (unscaled, unmastered).
#pragma once

#include "tools/makesounds/Recipe.h"

#include <vector>

class Synth {
public:
    static constexpr int Rate = 44100;

    // Sum of all voices, Recipe::totalLength seconds long.
    static std::vector<double> render(const Recipe& recipe);

private:
    static void addVoice(const Voice& voice, unsigned seed, std::vector<double>& mix);
    static double oscillator(Wave wave, double phase, double step, double duty);
    static double envelope(const Voice& voice, double t, double length);
    static double sweep(double from, double to, double amount);
};
