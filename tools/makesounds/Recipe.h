// Recipe: a sound effect described as layered voices (oscillator or noise, pitch glide,
// envelope, filter sweep, tremolo, vibrato), read from a small text format. One keyword and
// its numbers per line, '#' starts a comment; times in seconds, frequencies in Hz:
//
//   length <s>   peak <dBFS>   seed <n>   fade <in s> <out s>      the whole sound
//   voice sine|triangle|square|saw|pulse|noise                     starts a layer, then:
//     start <s>  length <s>  gain <g>  duty <0..1>
//     freq <from> [<to> [<glide s>]]      exponential glide; for noise the rate at which a
//                                         value is held (0: white noise)
//     attack <s>  decay <time constant s>  release <s>
//     lowpass|highpass|bandpass <from Hz> [<to Hz> [<q>]]     cutoff sweeps over the voice
//     tremolo <rate Hz> <depth 0..1>      vibrato <rate Hz> <cents>
#pragma once

#include <string>
#include <vector>

enum class Wave { Sine, Triangle, Square, Saw, Pulse, Noise };
enum class FilterKind { None, Lowpass, Highpass, Bandpass };

// One layer of a sound. Times are in seconds from the voice's start, frequencies in Hz.
struct Voice {
    Wave wave = Wave::Sine;
    double start = 0.0;
    double length = 0.0;  // 0: until the end of the sound
    double gain = 1.0;
    double freqFrom = 440.0, freqTo = 440.0, glide = 0.0;  // exponential glide; glide 0: whole voice
    double duty = 0.5;                                      // pulse width
    double attack = 0.001, decay = 0.0, release = 0.002;    // decay: exponential time constant, 0 = none
    FilterKind filter = FilterKind::None;
    double cutFrom = 1000.0, cutTo = 1000.0, q = 0.707;     // exponential cutoff sweep over the voice
    double tremoloRate = 0.0, tremoloDepth = 0.0;           // starts at its quietest point
    double vibratoRate = 0.0, vibratoCents = 0.0;
};

// A whole sound: its voices, total length, level and edge fades.
struct Recipe {
    double length = 0.0;      // 0: the end of the last voice
    double peakDb = -3.0;     // loudest sample after mastering, dB below full scale
    unsigned seed = 1;        // noise seed, so every build makes the same bytes
    double fadeIn = 0.002, fadeOut = 0.005;
    std::vector<Voice> voices;

    // Reads the text format; false with a message naming the line on bad input.
    static bool parse(const std::string& text, Recipe& out, std::string& error);
    // Length in seconds the sound really has.
    double totalLength() const;
};
