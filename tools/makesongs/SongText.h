// SongText: reads a song from its text form. One statement per line, '#' starts a comment:
//
//   title <name>              speed <ticks per row>      bpm <beats>     bar <rows per bar>
//   instrument <name>         then, indented, any of:
//     cycle <wave> [duty] [harmonics]     one looped period of sine|triangle|square|saw|pulse
//     partials <a1> <a2> ...              one looped period of these harmonic amplitudes
//     chorus <wave> [duty] <harmonics> <cents>   three detuned looped voices
//     sound <recipe.txt> [note]           a makesounds recipe (drums), played as is at note
//     volume <0..64>   pan <0..255>   fadeout <n>   sustain <point>
//     env <tick> <level> ...              volume envelope     vibrato <type sweep depth rate>
//   channel <group> <instrument> [count] [pan <p>...]   adjacent channels written by one track
//   echo <group> <instrument> <source group> <delay rows> <percent> [pan <p>]
//   phrase <name> <tokens>               (a second line with the same name continues it)
//   pattern <name> [rows]                then, indented: <group> <tokens> (repeat to continue)
//   order <pattern>[+n|-n] ...           the play order, optionally transposed
//
// Track tokens are described in TrackWriter.h.
#pragma once

#include "tools/makesongs/Song.h"

#include <string>

class SongText {
public:
    // False with a message naming the line on bad input. Recipe paths are taken relative
    // to baseDir.
    static bool parse(const std::string& text, const std::string& baseDir, Song& song, std::string& error);
};
