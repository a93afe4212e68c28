// GameState: the states of the program and of one game, as the screens, the wave and the state
// machines hand them on. NewGame to PlayerKilled are a game's own (GameRun runs them).
#pragma once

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
    Attract = 12,
};
