// settings.bin: reading whole, short and odd files, creating it, the display mode it asks for at
// start-up (with the window kept when full screen is refused), and a folder where it cannot be written.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "platform/DisplaySwitch.h"
#include "savedata/SettingsFile.h"
#include "tests/support/TestSupport.h"

namespace {

struct ReadCase {
    const char* name;
    std::string bytes;
    int music, sfx;
    bool windowed, normalise;
};

TEST(SettingsFile, ReadsWholeShortAndOddFiles)
{
    const ReadCase cases[] = {
        {"whole", std::string("\x40\xC0\x01", 3), 64, 192, true, false},
        {"full screen", std::string("\xFF\x00\x00", 3), 255, 0, false, false},
        {"display byte 2", std::string("\x80\x80\x02", 3), 128, 128, true, true},
        {"display byte 7", std::string("\x80\x80\x07", 3), 128, 128, true, true},
        {"empty", "", 128, 128, true, true},
        {"one byte", std::string("\x00", 1), 0, 128, true, true},
        {"two bytes", std::string("\x40\x00", 2), 64, 0, true, true},
        {"longer", std::string("\x40\x40\x00\x99", 4), 64, 64, false, false},
    };
    for (const ReadCase& c : cases) {
        TempDir dir;
        dir.writeFile("settings.bin", c.bytes);
        SettingsBytes s = loadSettingsFile("settings.bin", true);
        EXPECT_TRUE(s.found) << c.name;
        EXPECT_EQ(s.music, c.music) << c.name;
        EXPECT_EQ(s.sfx, c.sfx) << c.name;
        EXPECT_EQ(s.windowed, c.windowed) << c.name;
        EXPECT_EQ(s.normalise, c.normalise) << c.name;
    }
}

class SettingsStartUp : public ::testing::Test {
protected:
    TempDir dir;
    SettingsStartUp()
    {
        currentSettings().musicVolume = currentSettings().sfxVolume = 128;
        currentSettings().windowed = true;
        // A settings.bin in the user's own config folder would be read first: use an empty one.
        const char* old = std::getenv("XDG_CONFIG_HOME");
        if (old) oldConfigHome_ = old;
        hadConfigHome_ = old != nullptr;
        setenv("XDG_CONFIG_HOME", (dir.path() + "/config").c_str(), 1);
    }
    ~SettingsStartUp() override
    {
        if (hadConfigHome_) setenv("XDG_CONFIG_HOME", oldConfigHome_.c_str(), 1);
        else unsetenv("XDG_CONFIG_HOME");
    }

private:
    std::string oldConfigHome_;
    bool hadConfigHome_ = false;
};

// The modes start-up asks the library for, as "F" (full screen) and "W" (window) in order; full
// screen is refused when fullScreenRefused is set.
std::string modesAsked;
bool fullScreenRefused = false;

int recordMode(int card, int, int, int, int)
{
    modesAsked += card == GFX_AUTODETECT_FULLSCREEN ? "F" : card == GFX_AUTODETECT_WINDOWED ? "W" : "?";
    return card == GFX_AUTODETECT_FULLSCREEN && fullScreenRefused ? -1 : 0;
}

// Start-up opens the window first (or full screen, when no window could be had); then settings.bin
// decides: its full screen is asked for at once, and when that is refused the game stays in its
// window and the file keeps the window from then on. Every other display byte leaves the mode be.
TEST_F(SettingsStartUp, TheFilesDisplayModeIsTheOneTheGameStartsIn)
{
    const struct {
        const char* name;
        const char* bytes;  // settings.bin before the start; null for none
        int size;
        bool startedWindowed;  // what the display opened as, before the file is read
        bool refused;          // full screen cannot be set
        const char* asked;     // the modes asked for
        bool windowed;         // the display mode after start-up
        const char* after;     // settings.bin after start-up
    } cases[] = {
        {"full screen", "\x40\xC0\x00", 3, true, false, "F", false, "\x40\xC0\x00"},
        {"full screen refused", "\x40\xC0\x00", 3, true, true, "FW", true, "\x40\xC0\x01"},
        {"window", "\x40\xC0\x01", 3, true, false, "", true, "\x40\xC0\x01"},
        {"odd display byte", "\x40\xC0\x07", 3, true, false, "", true, "\x40\xC0\x01"},
        {"no display byte", "\x40\xC0", 2, true, false, "", true, "\x40\xC0\x01"},
        {"no file", nullptr, 0, true, false, "", true, "\x80\x80\x01"},
        {"full screen, already full screen", "\x40\xC0\x00", 3, false, false, "", false, "\x40\xC0\x00"},
        {"window where only full screen opened", "\x40\xC0\x01", 3, false, false, "", false, "\x40\xC0\x01"},
    };
    DisplaySwitch::setModeSetter(recordMode);
    for (const auto& c : cases) {
        TempDir here;
        currentSettings().musicVolume = currentSettings().sfxVolume = 128;
        currentSettings().windowed = c.startedWindowed;
        if (c.bytes) here.writeFile("settings.bin", std::string(c.bytes, c.size));
        modesAsked.clear();
        fullScreenRefused = c.refused;
        readSettings();
        EXPECT_EQ(modesAsked, c.asked) << c.name;
        EXPECT_EQ(currentSettings().windowed, c.windowed) << c.name;
        EXPECT_EQ(here.readFile("settings.bin"), std::string(c.after, 3)) << c.name;
    }
    DisplaySwitch::setModeSetter(nullptr);
}

TEST_F(SettingsStartUp, FirstStartCreatesTheFileWithDefaults)
{
    readSettings();
    EXPECT_EQ(dir.readFile("settings.bin"), std::string("\x80\x80\x01", 3));
}

TEST_F(SettingsStartUp, OddDisplayByteCountsAsWindowedAndIsWrittenBackAsOne)
{
    dir.writeFile("settings.bin", std::string("\xC0\x40\x07", 3));
    readSettings();
    EXPECT_TRUE(currentSettings().windowed);
    EXPECT_EQ(currentSettings().musicVolume, 192);
    EXPECT_EQ(currentSettings().sfxVolume, 64);
    EXPECT_EQ(dir.readFile("settings.bin"), std::string("\xC0\x40\x01", 3));
}

TEST_F(SettingsStartUp, ShortFileIsCompletedWithDefaults)
{
    dir.writeFile("settings.bin", std::string("\x40", 1));
    readSettings();
    EXPECT_EQ(currentSettings().musicVolume, 64);
    EXPECT_EQ(currentSettings().sfxVolume, 128);
    EXPECT_EQ(dir.readFile("settings.bin"), std::string("\x40\x80\x01", 3));
}

// settings.bin cannot be written: the game carries on with the defaults and what it could read,
// and leaves the folder as it was. No permission stops root, so the temporary file's place is
// taken by a folder: every write fails at its first step, opening the file. (A folder named
// settings.bin is no such case: on Linux it opens for reading, as an empty file.)
TEST_F(SettingsStartUp, UnwritableFileLeavesTheDefaultsAndNoFile)
{
    const struct {
        const char* name;
        const char* bytes;  // settings.bin before the start; null for none
        int size, music, sfx;
    } cases[] = {{"first start", nullptr, 0, 128, 128},
                 {"short file kept as it is", "\x40", 1, 64, 128},
                 {"odd display byte kept as it is", "\xC0\x40\x07", 3, 192, 64}};
    for (const auto& c : cases) {
        TempDir here;
        currentSettings().musicVolume = currentSettings().sfxVolume = 128;
        currentSettings().windowed = true;
        std::filesystem::create_directory(here.path() + "/settings.bin.new");
        if (c.bytes) here.writeFile("settings.bin", std::string(c.bytes, c.size));
        EXPECT_FALSE(saveSettingsFile("settings.bin", 1, 2, true)) << c.name << ": the file could be written";
        readSettings();
        EXPECT_EQ(currentSettings().musicVolume, c.music) << c.name;
        EXPECT_EQ(currentSettings().sfxVolume, c.sfx) << c.name;
        EXPECT_TRUE(currentSettings().windowed) << c.name;
        writeSettings();  // leaving the settings screen
        EXPECT_EQ(std::filesystem::exists(here.path() + "/settings.bin"), c.bytes != nullptr) << c.name;
        if (c.bytes) {
            EXPECT_EQ(here.readFile("settings.bin"), std::string(c.bytes, c.size)) << c.name;
        }
        EXPECT_TRUE(std::filesystem::is_directory(here.path() + "/settings.bin.new")) << c.name;
    }
    // A folder named settings.bin reads as an empty file: the defaults, and the folder stays.
    std::filesystem::create_directory(dir.path() + "/settings.bin");
    readSettings();
    EXPECT_EQ(currentSettings().musicVolume, 128);
    EXPECT_EQ(currentSettings().sfxVolume, 128);
    EXPECT_TRUE(currentSettings().windowed);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/settings.bin"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/settings.bin.new"));
}

// A game folder that cannot be written (root too is held to its write bits): the file lives in the
// user's config folder, made on the first start, and the game folder stays as it was.
TEST_F(SettingsStartUp, AReadOnlyGameFolderKeepsTheFileInTheConfigFolder)
{
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    readSettings();
    currentSettings().musicVolume = 64;
    writeSettings();
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(dir.readFile("config/scolopendra/settings.bin"), std::string("\x40\x80\x01", 3));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/settings.bin"));
}

// Neither the game folder nor the home can be written: the game runs with the settings it has.
TEST_F(SettingsStartUp, NowhereToWriteRunsWithTheDefaults)
{
    dir.writeFile("home", "a plain file where the config folder should be");
    setenv("XDG_CONFIG_HOME", (dir.path() + "/home/config").c_str(), 1);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    readSettings();
    currentSettings().musicVolume = 64;
    writeSettings();
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(currentSettings().sfxVolume, 128);
    EXPECT_TRUE(currentSettings().windowed);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// The new bytes arrive as a new file in one rename: the old file is never truncated or written in
// place (a link to it keeps the old bytes), no temporary is left, and a failed write keeps the old file.
TEST_F(SettingsStartUp, WritingReplacesTheWholeFileInOneStep)
{
    dir.writeFile("settings.bin", std::string("\x40\x40\x00", 3));
    std::filesystem::create_hard_link(dir.path() + "/settings.bin", dir.path() + "/old.bin");
    EXPECT_TRUE(saveSettingsFile("settings.bin", 192, 255, true));
    EXPECT_EQ(dir.readFile("settings.bin"), std::string("\xC0\xFF\x01", 3));
    EXPECT_EQ(dir.readFile("old.bin"), std::string("\x40\x40\x00", 3));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/settings.bin.new"));

    std::filesystem::create_directory(dir.path() + "/settings.bin.new");  // the temporary cannot be made
    EXPECT_FALSE(saveSettingsFile("settings.bin", 0, 0, false));
    EXPECT_EQ(dir.readFile("settings.bin"), std::string("\xC0\xFF\x01", 3));
}

} // namespace
