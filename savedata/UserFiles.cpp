// UserFiles: paths of the files the game keeps between runs.
#include "savedata/UserFiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/GameFolder.h"

namespace {

bool isAbsolute(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

// The game's own folder in the user's configuration folder, "" when there is none.
std::string configFolder(const UserFiles::Places& places)
{
    if (isAbsolute(places.configHome)) return places.configHome + "/scolopendra";
    if (isAbsolute(places.home)) return places.home + "/.config/scolopendra";
    return "";
}

bool fileExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// mkdir -p, each folder it makes private to the user (0700) as the XDG rules ask.
void makeFolders(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        struct stat st;
        const bool there = stat(part.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        if (!there && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return;
        if (slash == std::string::npos) return;
    }
}

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* entry = getpwuid(geteuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

} // namespace

bool UserFiles::canWrite(const std::string& folder)
{
    struct stat st;
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
    return geteuid() != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

UserFiles::Places UserFiles::current()
{
    Places places;
    places.installed = GameFolder::installed();
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    places.configHome = configHome ? configHome : "";
    places.home = homeFolder();
    return places;
}

std::string UserFiles::pathFor(const std::string& name)
{
    return pathFor(name, current());
}

std::string UserFiles::pathFor(const std::string& name, const Places& places)
{
    const std::string config = configFolder(places);
    if (!config.empty() && fileExists(config + "/" + name)) return config + "/" + name;
    if (!places.installed && canWrite(places.gameFolder)) {
        return places.gameFolder == "." ? name : places.gameFolder + "/" + name;
    }
    if (config.empty()) return "";
    makeFolders(config);
    return config + "/" + name;
}

bool UserFiles::replace(const std::string& path, const std::string& bytes)
{
    if (path.empty()) return false;  // nowhere to keep it
    const std::string temporary = path + ".new";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
}
