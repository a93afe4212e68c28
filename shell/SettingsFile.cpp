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

// The bytes go to a temporary file that then replaces the old one in one rename, so a program
// killed at any moment leaves either the old file or the new one, never a part of it.
bool saveSettingsFile(const std::string& path, int music, int sfx, bool windowed)
{
    if (path.empty()) return false;  // nowhere to keep it
    const std::string temporary = path + ".new";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fputc(music & 0xFF, f) != EOF;
    ok = std::fputc(sfx & 0xFF, f) != EOF && ok;
    ok = std::fputc(windowed ? 1 : 0, f) != EOF && ok;
    ok = std::fclose(f) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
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
