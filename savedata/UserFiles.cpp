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

// The folder a kept file lies in: "." for a bare name.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

int openRetrying(const std::string& path, int flags, mode_t mode)
{
    int fd;
    do fd = open(path.c_str(), flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Every byte, however many calls it takes (a write may take only part, or be interrupted).
bool writeAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // 0 cannot happen on a plain file; it would only loop forever
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool syncRetrying(int fd)
{
    int result;
    do result = fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0;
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
    // The folder is opened first: when it cannot be, nothing is written at all.
    const int folder = openRetrying(folderOf(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (folder < 0) return false;
    const std::string temporary = path + ".new";
    const int file = openRetrying(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        close(folder);
        return false;
    }
    // The bytes reach the disk before the name points at them: a power cut after the rename finds
    // the whole new file, never an empty or cut one.
    bool ok = writeAll(file, bytes) && syncRetrying(file);
    // Linux frees the descriptor even when close reports EINTR, so it is never called twice.
    ok = (close(file) == 0 || errno == EINTR) && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        close(folder);
        return false;
    }
    // The rename itself is a change of the folder: until the folder is on disk too, a power cut
    // can bring back the old name. A file system that cannot sync a folder (EINVAL) keeps its
    // folders by other means; anything else is an error (the new file is in place, but may not last).
    ok = syncRetrying(folder) || errno == EINVAL;
    close(folder);
    return ok;
}
