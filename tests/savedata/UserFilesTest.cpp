// Where kept files go: a file in the user's config folder first, else a writable build's game folder,
// else the config folder made private on demand; never into an installed game folder. How a kept
// file is written: flushed to the disk before the rename, the folder after it, and nothing left
// behind when it cannot be written. And how the program finds its game folder from where it is
// installed.
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/GameFolder.h"
#include "savedata/SettingsFile.h"
#include "savedata/UserFiles.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> namesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

int modeOf(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

struct WhereCase {
    const char* name;
    bool installed;
    bool gameReadOnly;       // chmod a-w on the game folder
    const char* configHome;  // "abs": <tmp>/xdg, "rel": a relative path, "": unset
    const char* home;        // "dir": <tmp>/home, "file": a plain file, "": no home
    const char* existing;    // a settings.bin already in "game", "xdg" or "home" (its config folder)
    const char* expected;    // "game", "xdg", "home" or "" (nowhere)
};

TEST(UserFiles, ChoosesTheConfigFileFirstThenAWritableBuildThenTheConfigFolder)
{
    const WhereCase cases[] = {
        {"a build: the game folder as today", false, false, "abs", "dir", "", "game"},
        {"a build with its file", false, false, "abs", "dir", "game", "game"},
        {"a file in the config folder comes first", false, false, "abs", "dir", "xdg", "xdg"},
        {"a file in ~/.config comes first", false, false, "", "dir", "home", "home"},
        {"a read-only build: the config folder", false, true, "abs", "dir", "", "xdg"},
        {"a read-only build, file in the config folder", false, true, "abs", "dir", "xdg", "xdg"},
        {"installed, writable by this user all the same", true, false, "abs", "dir", "game", "xdg"},
        {"installed, no XDG_CONFIG_HOME: ~/.config", true, true, "", "dir", "", "home"},
        {"installed, relative XDG_CONFIG_HOME ignored", true, true, "rel", "dir", "", "home"},
        {"installed, a home that cannot be written", true, true, "", "file", "", "file"},
        {"installed, no home at all", true, true, "", "", "", ""},
    };
    for (const WhereCase& c : cases) {
        TempDir dir;
        const std::string root = dir.path();
        const std::string game = root + "/game";
        fs::create_directory(game);
        fs::create_directory(root + "/home");
        dir.writeFile("homefile", "x");
        const std::string xdgFile = root + "/xdg/scolopendra/settings.bin";
        const std::string homeFile = root + "/home/.config/scolopendra/settings.bin";
        const std::string existing = c.existing;
        if (existing == "game") dir.writeFile("game/settings.bin", "old");
        if (existing == "xdg") fs::create_directories(root + "/xdg/scolopendra");
        if (existing == "home") fs::create_directories(root + "/home/.config/scolopendra");
        if (existing == "xdg" || existing == "home") {
            dir.writeFile((existing == "xdg" ? xdgFile : homeFile).substr(root.size() + 1), "old");
        }
        if (c.gameReadOnly) fs::permissions(game, fs::perms::owner_write | fs::perms::group_write |
                                                      fs::perms::others_write, fs::perm_options::remove);
        const std::set<std::string> gameBefore = namesIn(game);

        UserFiles::Places places;
        places.gameFolder = game;
        places.installed = c.installed;
        const std::string configHome = c.configHome;
        places.configHome = configHome == "abs" ? root + "/xdg" : configHome == "rel" ? "rel/xdg" : "";
        const std::string home = c.home;
        places.home = home == "dir" ? root + "/home" : home == "file" ? root + "/homefile" : "";

        const std::string expected = c.expected;
        const std::string want = expected == "game"  ? game + "/settings.bin"
                               : expected == "xdg"   ? xdgFile
                               : expected == "home"  ? homeFile
                               : expected == "file"  ? root + "/homefile/.config/scolopendra/settings.bin"
                                                     : "";
        const std::string path = UserFiles::pathFor("settings.bin", places);
        EXPECT_EQ(path, want) << c.name;

        // The file is written where it was placed, or nowhere when its place cannot be made.
        const bool writable = expected == "game" || expected == "xdg" || expected == "home";
        EXPECT_EQ(saveSettingsFile(path, 1, 2, true), writable) << c.name;
        if (writable) {
            EXPECT_EQ(fs::file_size(path), 3u) << c.name;
        }
        if (expected != "game") {
            EXPECT_EQ(namesIn(game), gameBefore) << c.name << ": the game folder changed";
        }
        // Config folders made on the way are the user's own; none is made for a build's game folder.
        if (existing.empty() && (expected == "xdg" || expected == "home")) {
            const std::string base = expected == "xdg" ? root + "/xdg" : root + "/home/.config";
            EXPECT_EQ(modeOf(base), 0700) << c.name;
            EXPECT_EQ(modeOf(base + "/scolopendra"), 0700) << c.name;
        }
        if (expected == "game") {
            EXPECT_FALSE(fs::exists(root + "/xdg")) << c.name;
            EXPECT_FALSE(fs::exists(root + "/home/.config")) << c.name;
        }
        EXPECT_FALSE(fs::exists(root + "/rel")) << c.name;
        fs::permissions(game, fs::perms::owner_all, fs::perm_options::add);
    }
}

TEST(UserFiles, RootToo_IsKeptOutOfAFolderWithoutWriteBits)
{
    TempDir dir;
    fs::create_directory(dir.path() + "/ro");
    fs::permissions(dir.path() + "/ro", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(UserFiles::canWrite(dir.path()));
    EXPECT_FALSE(UserFiles::canWrite(dir.path() + "/ro"));
    EXPECT_FALSE(UserFiles::canWrite(dir.path() + "/missing"));
    fs::permissions(dir.path() + "/ro", fs::perms::owner_all);
}

// Every kept file is written whole or not at all: the old file stays when the new one cannot be
// written, and with nowhere to keep it nothing is written, not even a stray temporary file.
TEST(UserFiles, ReplaceWritesWholeOrLeavesTheOldFile)
{
    TempDir dir;
    EXPECT_TRUE(UserFiles::replace("kept.bin", std::string("\x01\x00\x02", 3)));
    EXPECT_EQ(dir.readFile("kept.bin"), std::string("\x01\x00\x02", 3));
    fs::create_directory("kept.bin.new");  // the temporary file cannot be made
    EXPECT_FALSE(UserFiles::replace("kept.bin", "new"));
    EXPECT_EQ(dir.readFile("kept.bin"), std::string("\x01\x00\x02", 3));
    fs::remove("kept.bin.new");
    EXPECT_FALSE(UserFiles::replace("", "new"));
    EXPECT_EQ(namesIn("."), std::set<std::string>{"kept.bin"});
}

// The calls that make a replacement last, as strace saw them: "write", "fsync file" (the new file,
// under either name), "rename" and "fsync folder", each with " EINTR" when it was interrupted.
std::vector<std::string> durabilityCalls(const std::string& trace, const std::string& folder,
                                         const std::string& path)
{
    const std::string temporary = path + ".new";
    std::vector<std::string> calls;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const std::string call = line.substr(0, line.find('('));
        std::string what;
        if (call == "write" && line.find("<" + temporary + ">") != std::string::npos) what = "write";
        if (call == "fsync" && (line.find("<" + temporary + ">") != std::string::npos ||
                                line.find("<" + path + ">") != std::string::npos))
            what = "fsync file";
        if (call == "fsync" && line.find("<" + folder + ">") != std::string::npos) what = "fsync folder";
        if (call.rfind("rename", 0) == 0 && line.find(temporary) != std::string::npos) what = "rename";
        if (what.empty()) continue;
        const std::string result = line.substr(line.rfind(" = ") + 3);
        if (result.rfind("0", 0) == 0 || (what == "write" && result[0] != '-')) {
            calls.push_back(what);
        } else {
            calls.push_back(what + " " + result.substr(3, result.find(' ', 3) - 3));
        }
    }
    return calls;
}

std::string joined(const std::vector<std::string>& calls)
{
    std::string all;
    for (const std::string& c : calls) all += (all.empty() ? "" : ", ") + c;
    return all;
}

// Seen at the level of the system calls (strace), in a program of its own: the new file's bytes are
// written and flushed before the rename, and the folder is flushed after it, so a power cut at any
// moment finds the old file or the whole new one. An interrupted write or flush (EINTR, made by
// strace) is made again, never taken as done or as a failure.
TEST(UserFiles, ReplaceFlushesTheFileBeforeTheRenameAndTheFolderAfter)
{
    const struct {
        const char* name;
        std::vector<std::string> interrupt;  // strace's -e inject=... arguments
        std::vector<std::string> expected;
    } cases[] = {
        {"undisturbed", {}, {"write", "fsync file", "rename", "fsync folder"}},
        {"each step interrupted once",
         {"-e", "inject=write:error=EINTR:when=1", "-e", "inject=fsync:error=EINTR:when=1+2"},
         {"write EINTR", "write", "fsync file EINTR", "fsync file", "rename", "fsync folder EINTR",
          "fsync folder"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string folder = fs::canonical(dir.path()).string();
        const std::string path = folder + "/kept.bin";
        dir.writeFile("kept.bin", "old bytes");
        std::vector<std::string> args = {"/usr/bin/strace", "-o", folder + "/trace", "-qq", "-y",
                                         "-e", "trace=write,fsync,fdatasync,rename,renameat,renameat2"};
        args.insert(args.end(), c.interrupt.begin(), c.interrupt.end());
        args.insert(args.end(), {SAVEDATA_HELPER, "replace", path, "new bytes"});
        ASSERT_TRUE(fs::exists(args[0])) << "strace is needed (tools/install-deps.sh installs it)";
        // Leak checks cannot run under a tracer; the sanitized helper keeps every other check.
        ChildProgram traced(args, {"ASAN_OPTIONS=detect_leaks=0"});
        ASSERT_TRUE(traced.started()) << c.name;
        EXPECT_EQ(traced.finish(60), 0) << c.name << ": " << dir.readFile("trace");
        EXPECT_EQ(dir.readFile("kept.bin"), "new bytes") << c.name;
        EXPECT_EQ(joined(durabilityCalls(folder + "/trace", folder, path)), joined(c.expected))
            << c.name << "; the trace:\n" << dir.readFile("trace");
    }
}

// While alive, this thread is held to files' permission bits as any other user is, root too: the
// capabilities that pass over them leave its effective set (and come back afterwards).
class HeldToPermissionBits {
public:
    HeldToPermissionBits()
    {
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        syscall(SYS_capset, &header_, reduced);
    }
    ~HeldToPermissionBits() { syscall(SYS_capset, &header_, saved_); }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
};

// While alive, no file can grow past `bytes` (a write past it is cut short, the next one fails).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
        oldSignal_ = signal(SIGXFSZ, SIG_IGN);  // its default ends the program
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit saved_{};
    sighandler_t oldSignal_ = SIG_DFL;
};

// A file that cannot be written at some step: false, the old file as it was, and no temporary file
// or anything else left in its folder.
TEST(UserFiles, AFileThatCannotBeWrittenLeavesTheOldOneAndNoTemporary)
{
    const std::string bytes(20000, 'n');
    const struct {
        const char* name;
        const char* kind;
    } cases[] = {
        {"a folder without write permission", "read-only"},
        {"a folder that does not exist", "missing"},
        {"a folder where the file should be (the rename fails)", "folder in place"},
        {"the disk takes only part of the bytes", "size limit"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string kind = c.kind;
        if (kind != "missing") fs::create_directory("f");
        if (kind == "folder in place") {
            fs::create_directory("f/kept.bin");
            dir.writeFile("f/kept.bin/inside", "kept inside");
        } else if (kind != "missing") {
            dir.writeFile("f/kept.bin", "old bytes");
        }
        if (kind == "read-only") fs::permissions("f", fs::perms(0555));
        const std::set<std::string> before = namesIn(kind == "missing" ? "." : "f");
        bool written;
        {
            HeldToPermissionBits held;
            FileSizeLimit limit(kind == "size limit" ? 1000 : RLIM_INFINITY);
            written = UserFiles::replace("f/kept.bin", bytes);
        }
        EXPECT_FALSE(written) << c.name;
        EXPECT_EQ(namesIn(kind == "missing" ? "." : "f"), before) << c.name;
        if (kind == "folder in place") {
            EXPECT_EQ(dir.readFile("f/kept.bin/inside"), "kept inside") << c.name;
        } else if (kind != "missing") {
            const std::string now = dir.readFile("f/kept.bin");
            EXPECT_TRUE(now == "old bytes") << c.name << ": it holds " << now.size() << " bytes, \""
                                            << now.substr(0, 20) << "\" ...";
        }
        if (kind == "read-only") fs::permissions("f", fs::perms::owner_all);
    }
}

struct FolderCase {
    const char* name;
    const char* program;     // the program's path under the temporary folder
    const char* dataFolder;  // a folder made beside it ("" none)
    const char* expected;    // the game folder found, under the temporary folder
    bool installed;
};

TEST(GameFolder, FindsTheInstalledDataFolderElseTheProgramsOwn)
{
    const FolderCase cases[] = {
        {"installed in /usr", "/usr/games/scolopendra", "/usr/share/games/scolopendra",
         "/usr/games/../share/games/scolopendra", true},
        {"staged and moved", "/stage/opt/sc/games/scolopendra", "/stage/opt/sc/share/games/scolopendra",
         "/stage/opt/sc/games/../share/games/scolopendra", true},
        {"a build's game folder", "/build/game/scolopendra", "", "/build/game", false},
        {"data for another prefix", "/a/games/scolopendra", "/b/share/games/scolopendra", "/a/games", false},
    };
    for (const FolderCase& c : cases) {
        TempDir dir;
        const std::string data = c.dataFolder;
        if (!data.empty()) fs::create_directories(dir.path() + data);
        fs::create_directories(fs::path(dir.path() + c.program).parent_path());
        bool installed = !c.installed;
        EXPECT_EQ(GameFolder::find(dir.path() + c.program, installed), dir.path() + c.expected) << c.name;
        EXPECT_EQ(installed, c.installed) << c.name;
    }
}

TEST(GameFolder, EnterChangesIntoTheProgramsOwnFolder)
{
    TempDir dir;
    GameFolder::enter();
    EXPECT_EQ(fs::current_path(), fs::canonical("/proc/self/exe").parent_path());
    EXPECT_FALSE(GameFolder::installed());
}

} // namespace
