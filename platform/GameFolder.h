// GameFolder: finds the folder that holds the game's pictures, sounds and songs from where the
// program itself is, and makes it the working folder, so every file is read by its bare name.
#pragma once

#include <string>

class GameFolder {
public:
    // The game's folder for the program at programPath: ../share/games/scolopendra from the
    // program's folder when that exists (an installed game, <prefix>/games/scolopendra, also a
    // staged or moved one), else the program's own folder (a build's game folder). installed
    // tells which.
    static std::string find(const std::string& programPath, bool& installed);
    // Finds the folder of the running program (/proc/self/exe) and changes into it. When the
    // program's path cannot be read the working folder stays as it is.
    static void enter();
    // True once enter() has changed into an installed data folder: the game must not write there.
    static bool installed();
};
