// KeptScores: the best ten of this run and the scores.bin they are kept in. One for the program,
// made by the state machine and handed to the screens that show or enter a score.
#pragma once

#include <string>

#include "savedata/ScoreTable.h"

class KeptScores {
public:
    // Reads the table from UserFiles::pathFor("scores.bin") (a damaged file is set aside, a file
    // that cannot be set aside is never written over in this run).
    void load();
    // Writes the table as ScoreFile::saveMerged does: afterwards it also holds the entries another
    // copy of the game wrote meanwhile. False (with a line on standard error) when it could not be
    // written.
    bool save();

    ScoreTable table;

private:
    bool writable_ = true;
};
