// Globals: the game-wide state the shell owns and the screens and wave loop read and change.
#pragma once

#include <allegro.h>

// Values exchanged by the state machine and the screens.
enum GameState : int {
    Menu = 1,
    Settings = 2,
    Playing = 3,
    WaveWon = 4,
    PlayerKilled = 5,
    GameOver = 6,
    Quit = 7,
    StartWave = 8,
    Paused = 9,
    NewGame = 10,
    About = 11,
};

// Every frame of every screen is composed here, then copied to the screen in one blit.
extern BITMAP* BackBuffer;
// Anti-aliased status-bar font and the colour of the status bar and the bonus screen's line.
extern FONT* AlphaFont;
extern int BarColour;

// Settings kept in settings.bin.
extern int MusicVolume;
extern int SfxVolume;
extern bool Windowed;

// The running game.
extern int Score;
extern int Lives;
extern int LivesShown;
extern int WaveNumber;
extern int HitCount;
extern int ShotCount;
extern bool GreenZoneBonus;
extern bool HeadsOnlyBonus;

// Shared pictures, loaded once at start-up.
extern BITMAP* GrassPicture;
extern BITMAP* TitlePicture;
extern BITMAP* TickPicture;
extern BITMAP* ScoloBackground;
extern BITMAP* SpiderBackground;
extern BITMAP* CursorPicture;

// Wave titles; waves above 19 show the last one.
const char* waveName(int wave);

// The game's world: 640 x 480, whatever size the display shows it at.
int screenW();
int screenH();
