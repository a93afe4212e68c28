// KeptScores: loading the best ten once, writing them back merged after each new entry.
#include "savedata/KeptScores.h"

#include <cstdio>

#include "savedata/ScoreFile.h"
#include "savedata/UserFiles.h"

void KeptScores::load()
{
    ScoreFile::Loaded loaded = ScoreFile::load(UserFiles::pathFor("scores.bin"));
    table = std::move(loaded.table);
    writable_ = loaded.writable;
}

bool KeptScores::save()
{
    const std::string path = UserFiles::pathFor("scores.bin");
    if (writable_ && ScoreFile::saveMerged(path, table)) return true;
    std::fprintf(stderr, "scolopendra: the score table cannot be written to %s\n", path.c_str());
    return false;
}
