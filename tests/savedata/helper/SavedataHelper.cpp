// savedata_helper: the kept files' writing run in a program of its own, for the tests that watch
// its system calls.
//   savedata_helper replace <path> <text>   UserFiles::replace; exit 0 when it returned true, else 1
#include <cstdio>
#include <string>

#include "savedata/UserFiles.h"

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "replace" && argc == 4) return UserFiles::replace(argv[2], argv[3]) ? 0 : 1;
    std::fprintf(stderr, "usage: savedata_helper replace <path> <text>\n");
    return 2;
}
