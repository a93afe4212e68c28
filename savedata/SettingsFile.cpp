// SettingsFile: reading, creating and writing settings.bin.
#include "savedata/SettingsFile.h"

#include <cstdio>

#include "platform/DisplaySwitch.h"
#include "savedata/UserFiles.h"

namespace {
std::string settingsPath()
{
    return UserFiles::pathFor("settings.bin");
}
}

SettingsBytes loadSettingsFile(const std::string& path, bool windowedDefault)
{
    SettingsBytes s;
    s.windowed = windowedDefault;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return s;
    s.found = true;
    int bytes[3];
    int n = 0;
    for (; n < 3; ++n) {
        bytes[n] = std::fgetc(f);
        if (bytes[n] == EOF) break;
    }
    std::fclose(f);
    if (n > 0) s.music = bytes[0];
    if (n > 1) s.sfx = bytes[1];
    if (n > 2) s.windowed = bytes[2] != 0;
    s.normalise = n < 3 || bytes[2] > 1;
    return s;
}

// Replaced in one step, like every kept file.
bool saveSettingsFile(const std::string& path, int music, int sfx, bool windowed)
{
    const char bytes[3] = {static_cast<char>(music & 0xFF), static_cast<char>(sfx & 0xFF),
                           static_cast<char>(windowed ? 1 : 0)};
    return UserFiles::replace(path, std::string(bytes, 3));
}

GameSettings& currentSettings()
{
    static GameSettings settings;
    return settings;
}

void writeSettings()
{
    const GameSettings& s = currentSettings();
    saveSettingsFile(settingsPath(), s.musicVolume, s.sfxVolume, s.windowed);
}

// Full screen asked for by the file, through the same switch as the settings screen's: when it
// cannot be set the window is opened again and the file is told to keep the window from now on.
static void switchToFullScreen()
{
    if (DisplaySwitch::change(false)) return;
    currentSettings().windowed = true;
    writeSettings();
}

void readSettings()
{
    GameSettings& settings = currentSettings();
    SettingsBytes s = loadSettingsFile(settingsPath(), settings.windowed);
    if (!s.found) {
        writeSettings();
        return;
    }
    settings.musicVolume = s.music;
    settings.sfxVolume = s.sfx;
    bool startedWindowed = settings.windowed;
    // A window asked for where only full screen could be opened: the display stays full screen.
    settings.windowed = s.windowed && startedWindowed;
    if (s.normalise) writeSettings();
    if (!settings.windowed && startedWindowed) switchToFullScreen();
}
