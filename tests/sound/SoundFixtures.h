// Fixture sound files made in code: PCM WAV bytes and a tiny XM song with one looping square note.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A PCM WAV file of interleaved values (8-bit values are the raw unsigned bytes).
std::string wavBytes(int channels, int bits, int rate, const std::vector<int>& values);

// An XM song of one pattern: `rows` rows at `speed` ticks per row and `bpm`, two channels; the first
// row of the first starts a looping square-wave note that sounds to the end.
std::string tinyXm(int rows, int speed = 3, int bpm = 125);
// Its length in seconds at normal tempo.
double tinyXmSeconds(int rows, int speed = 3, int bpm = 125);
