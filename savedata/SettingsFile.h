// SettingsFile: settings.bin, three raw bytes (music volume, effect volume, display mode).
#pragma once

#include <string>

struct SettingsBytes {
    int music = 128;
    int sfx = 128;
    bool windowed = true;
    bool found = false;       // the file could be opened
    bool normalise = false;   // short file or a display byte other than 0 or 1: write it back cleanly
};

// Reads the file; missing bytes keep their defaults (the display byte defaults to windowedDefault).
SettingsBytes loadSettingsFile(const std::string& path, bool windowedDefault);
// Writes the three bytes, replacing the file in one step (old or new, never half); false when it
// cannot be written.
bool saveSettingsFile(const std::string& path, int music, int sfx, bool windowed);

// The settings the program runs with, as settings.bin keeps them.
struct GameSettings {
    int musicVolume = 128;
    int sfxVolume = 128;
    bool windowed = true;
};
// The program's settings: read at start-up, changed by the settings screen and by the window
// manager's own full screen.
GameSettings& currentSettings();

// Start-up: reads settings.bin into the settings (creating it when missing) and switches to full
// screen when it asks for that, falling back to the window when it cannot.
void readSettings();
// Writes the settings to settings.bin (silently does nothing when it cannot).
void writeSettings();
