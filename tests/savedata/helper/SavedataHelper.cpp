// savedata_helper: the kept files' writing run in a program of its own, for the tests that watch
// its system calls or run two copies of it at once.
//   savedata_helper replace <path> <text>   UserFiles::replace; exit 0 when it returned true, else 1
//   savedata_helper table                   the game's best ten (KeptScores load and save) in
//                                           the working folder, driven by lines on standard input:
//     load                      KeptScores::load; answers "loaded <entries>"
//     add <name> <score> <date> inserts the game (wave 1) and KeptScores::save; answers "saved" or
//                               "failed"
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "savedata/KeptScores.h"
#include "savedata/UserFiles.h"

namespace {

int runTable()
{
    KeptScores kept;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "load") {
            kept.load();
            std::cout << "loaded " << kept.table.entries().size() << std::endl;
        } else if (command == "add") {
            ScoreEntry game;
            words >> game.name >> game.score >> game.date;
            const bool entered = kept.table.insert(game) >= 0;
            std::cout << (entered && kept.save() ? "saved" : "failed") << std::endl;
        } else {
            std::cout << "unknown command: " << line << std::endl;
            return 2;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "replace" && argc == 4) return UserFiles::replace(argv[2], argv[3]) ? 0 : 1;
    if (mode == "table" && argc == 2) return runTable();
    std::fprintf(stderr, "usage: savedata_helper replace <path> <text> | table\n");
    return 2;
}
