// TrackWriter: turns the tokens of one track into pattern cells for its channel group.
//
// Tokens, separated by spaces:
//   C4  F#5  Bb2    a note (moved by the pattern's transposition)
//   kick            an instrument's name: that instrument at its own note, never transposed
//   r               key off          .  or  _   nothing (what sounds goes on)
//   a+b+c           one slot per channel of the group; missing slots are nothing
//   :n              the token lasts n rows; the length carries on to the tokens after it
//   @v              volume 0..64 for the token's notes
//   ~xy             arpeggio (effect 0xy) on every row of the token
//   !Exx            one effect (XM letter or digit, two hex digits) on the token's first row
//   [name]          later notes use this instrument
//   $name $name+n $name-n    a phrase's tokens, transposed by n semitones
//   |               bar line: must fall on a whole bar
#pragma once

#include "tools/makesongs/Song.h"

#include <string>
#include <vector>

using Grid = std::vector<std::vector<Cell>>;  // [row][channel]

class TrackWriter {
public:
    TrackWriter(const Song& song, const ChannelGroup& group, int transpose, Grid& grid, int firstRow, int rows);
    // Writes the tokens, which must fill the rows exactly; false with a message.
    bool write(const std::string& tokens, std::string& error);

private:
    bool token(const std::string& text, int transpose, int depth);
    bool phrase(const std::string& text, int transpose, int depth);
    bool event(const std::string& text, int transpose);
    bool modifiers(const std::string& text, int& volume, int& arp, int& effect, int& param);
    bool slot(const std::string& text, int channel, int transpose, int volume);
    bool fail(const std::string& message);

    const Song& song_;
    const ChannelGroup& group_;
    int transpose_;
    Grid& grid_;
    int firstRow_, rows_;
    int row_ = 0, length_ = 4;
    int instrument_;
    std::string error_;
};
