// UserFiles: the one place that decides where the game keeps the files it writes between runs
// (settings.bin and any later ones), so every such file follows the same rule.
#pragma once

#include <string>

class UserFiles {
public:
    // The path to read and write the kept file `name` at: the bare name in the game folder.
    static std::string pathFor(const std::string& name);
};
