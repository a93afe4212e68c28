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

// Start-up: reads settings.bin into MusicVolume, SfxVolume and Windowed (creating it when missing)
// and switches to full screen when it asks for that, falling back to the window when it cannot.
void readSettings();
// Writes MusicVolume, SfxVolume and Windowed to settings.bin (silently does nothing when it cannot).
void writeSettings();
