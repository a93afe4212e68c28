// SettingsFile: reading, creating and writing settings.bin.
#include "shell/SettingsFile.h"

#include <allegro.h>

#include <cstdio>

#include "shell/Assets.h"
#include "shell/DisplayMode.h"
#include "shell/Globals.h"
#include "shell/UserFiles.h"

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

void writeSettings()
{
    saveSettingsFile(settingsPath(), MusicVolume, SfxVolume, Windowed);
}

// Full screen asked for by the file: when it cannot be set the display is gone, so the window is
// opened again and the file is told to keep the window from now on.
static void switchToFullScreen()
{
    if (DisplayMode::open(false, set_gfx_mode)) return;
    if (!DisplayMode::open(true, set_gfx_mode)) Assets::noDisplay();
    Windowed = true;
    writeSettings();
}

void readSettings()
{
    SettingsBytes s = loadSettingsFile(settingsPath(), Windowed);
    if (!s.found) {
        writeSettings();
        return;
    }
    MusicVolume = s.music;
    SfxVolume = s.sfx;
    bool startedWindowed = Windowed;
    // A window asked for where only full screen could be opened: the display stays full screen.
    Windowed = s.windowed && startedWindowed;
    if (s.normalise) writeSettings();
    if (!Windowed && startedWindowed) switchToFullScreen();
}
