// Song: what a song text describes: instruments, channel groups, phrases, patterns and the
// order in which the patterns play, before it is turned into an XM module.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// How an instrument's sample is made.
enum class SampleSource { Cycle, Chorus, Sound };

struct InstrumentDef {
    std::string name;
    SampleSource source = SampleSource::Cycle;
    std::string wave = "sine";          // cycle and chorus: sine, triangle, square, saw, pulse, partials
    double duty = 0.5;                  // pulse width
    int harmonics = 24;                 // band limit of saw, square, pulse, triangle
    std::vector<double> partials;       // harmonic amplitudes of "partials"
    double detuneCents = 10.0;          // chorus: spread of its three voices
    std::string soundFile;              // sound: a makesounds recipe, relative to the song text
    int baseNote = 49;                  // the XM note a bare instrument name plays (C4)
    int volume = 64, pan = 128;
    std::vector<std::pair<int, int>> envelope;  // volume envelope (tick, 0..64)
    int sustain = -1;                           // envelope point held until key-off
    int fadeout = 0;
    int vibType = 0, vibSweep = 0, vibDepth = 0, vibRate = 0;
};

// Adjacent channels written by one track; an echo group replays another group's first
// channel some rows later, quieter.
struct ChannelGroup {
    std::string name;
    int first = 0, count = 1;
    int instrument = 0;       // index into Song::instruments of the default instrument
    std::vector<int> pans;    // optional panning per channel, set on every note
    std::string echoOf;       // empty unless an echo group
    int echoDelay = 0, echoPercent = 50;
};

struct PatternDef {
    std::string name;
    int rows = 64;
    int line = 0;                                              // where it starts in the text
    std::vector<std::pair<std::string, std::string>> tracks;  // group name, tokens
};

struct OrderEntry {
    std::string pattern;
    int transpose = 0;  // semitones added to every note name of the pattern
};

struct Song {
    std::string title;
    int speed = 6, bpm = 125;
    int bar = 16;  // rows between bar lines "|" in tracks
    std::vector<InstrumentDef> instruments;
    std::vector<ChannelGroup> groups;
    int channels = 0;
    std::map<std::string, std::string> phrases;
    std::vector<PatternDef> patterns;
    std::vector<OrderEntry> order;

    int instrumentIndex(const std::string& name) const;
    const ChannelGroup* group(const std::string& name) const;
    const PatternDef* pattern(const std::string& name) const;
};

// One cell of a pattern, as the XM format stores it.
struct Cell {
    uint8_t note = 0, instrument = 0, volume = 0, effect = 0, param = 0;
    bool empty() const { return !note && !instrument && !volume && !effect && !param; }
};

constexpr int KeyOff = 97;
