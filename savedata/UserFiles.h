// UserFiles: the one place that decides where the game keeps the files it writes between runs
// (settings.bin and any later ones), so every such file follows the same rule.
#pragma once

#include <string>

class UserFiles {
public:
    // What the rule looks at.
    struct Places {
        std::string gameFolder = ".";  // the folder the game reads its files from
        bool installed = false;        // an installed data folder: never written to
        std::string configHome;        // $XDG_CONFIG_HOME as given (ignored when empty or relative)
        std::string home;              // the user's home folder ("" when unknown)
    };

    // The path to read and write the kept file `name` at, for the running game:
    // 1. <config>/scolopendra/name when that file exists (<config> is $XDG_CONFIG_HOME when it is an
    //    absolute path, else ~/.config);
    // 2. else the bare name in the game folder, while that folder can be written and is not an
    //    installed one (a build run by ./play);
    // 3. else <config>/scolopendra/name, the folders made (mode 0700) when missing; when they
    //    cannot be made the file simply cannot be opened there.
    // "" when there is no home folder to keep it in: nothing is read or written then.
    static std::string pathFor(const std::string& name);
    static std::string pathFor(const std::string& name, const Places& places);

    // The places of the running game: the working folder, GameFolder's verdict, the environment.
    static Places current();
    // True when the folder exists and the game may write into it. Root is held to the folder's
    // write bits as well, so a folder made read-only (chmod a-w) is left alone by everyone.
    static bool canWrite(const std::string& folder);
    // Writes a kept file whole, in one step: the bytes go to a temporary file beside it
    // ("<path>.new"), which is flushed to the disk and then replaces it in one rename, and the
    // folder is flushed after the rename. So a program killed or a power cut at any moment leaves the
    // old file or the new one, never an empty or cut one. False when it cannot be written or path
    // is "": no temporary file is left and the old file is untouched. (One case differs: when only
    // the last flush of the folder fails, the new file is in place but false says it may not last.)
    static bool replace(const std::string& path, const std::string& bytes);
};
