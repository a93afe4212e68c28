// GameFolder: the game's data folder beside an installed program, or the program's own folder.
#include "platform/GameFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Set only after a successful chdir in enter(), so installed() stays false when the folder could
// not be entered or enter() never ran.
bool installedFolder = false;

bool isFolder(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string GameFolder::find(const std::string& programPath, bool& installed)
{
    const std::size_t slash = programPath.rfind('/');
    // Example: "/usr/bin/scolopendra" gives "/usr/bin", a bare name with no slash gives ".", and
    // "/scolopendra" gives "/" rather than an empty string.
    const std::string own = slash == std::string::npos ? "." : slash == 0 ? "/" : programPath.substr(0, slash);
    const std::string data = own + "/../share/games/scolopendra";
    installed = isFolder(data);
    return installed ? data : own;
}

void GameFolder::enter()
{
    char path[4096];
    // readlink writes no terminating zero; one byte is kept back so path[n] below stays in bounds.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return;
    path[n] = '\0';
    bool installed = false;
    const std::string folder = find(path, installed);
    if (chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "scolopendra: cannot enter the game folder %s\n", folder.c_str());
        return;
    }
    installedFolder = installed;
}

bool GameFolder::installed()
{
    return installedFolder;
}
