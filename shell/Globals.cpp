// Globals: definitions of the shell's game-wide state and the wave titles.
#include "shell/Globals.h"

#include "shell/DisplayScale.h"

BITMAP* BackBuffer = nullptr;
FONT* AlphaFont = nullptr;
int BarColour = 0;

// 128 is the Normal step among the settings screen's levels of 0 to 255.
int MusicVolume = 128;
int SfxVolume = 128;
bool Windowed = true;

int Score = 0;
int Lives = 3;
int LivesShown = 0;
int WaveNumber = 1;
int HitCount = 0;
int ShotCount = 0;
bool GreenZoneBonus = true;
bool HeadsOnlyBonus = true;

BITMAP* GrassPicture = nullptr;
BITMAP* TitlePicture = nullptr;
BITMAP* TickPicture = nullptr;
BITMAP* ScoloBackground = nullptr;
BITMAP* SpiderBackground = nullptr;
BITMAP* CursorPicture = nullptr;

namespace {
// Entry 0 is never returned: waveName clamps every wave to 1 through 19.
const char* const WaveNames[20] = {
    "",
    "One-on-one.",
    "Intsy wintsy Spider.",
    "Enter the dragonfly.",
    "Double trouble.",
    "At the speed of Slug.",
    "Madam Butterfly.",
    "Three times the fun.",
    "Purple boomerangs.",
    "Sting like a wasp.",
    "Four way action.",
    "And still they come.",
    "Never surrender!.",
    "Infamous five.",
    "Exterminate!",
    "Eliminate the bugs.",
    "Six of the blighters!",
    "You're still here?",
    "Fight for your right.",
    "Death before dishonour!",
};
} // namespace

const char* waveName(int wave)
{
    // Waves past 19 keep the last title, so wave 25 gets "Death before dishonour!"; wave 0 or
    // below gets wave one's title.
    if (wave > 19) wave = 19;
    if (wave < 1) wave = 1;
    return WaveNames[wave];
}

int screenW()
{
    // Both sizes come from DisplayScale, so every caller lays out against the same game size.
    return DisplayScale::GameW;
}

int screenH()
{
    return DisplayScale::GameH;
}
