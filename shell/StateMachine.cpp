// StateMachine: one dispatch per pass until the player quits.
#include "shell/StateMachine.h"

#include "screens/MainMenu.h"
#include "shell/GameSounds.h"

void resetGame()
{
    Lives = 3;
    Score = 0;
    LivesShown = 0;
    WaveNumber = 1;
}

GameState runState(GameState state, GameObjects& game)
{
    switch (state) {
    case Menu:
    case Settings:
    case GameOver:
        FMUSIC_StopSong(MainMusic);
        return runMainMenu(*game.text);
    case NewGame:
        resetGame();
        // Waves are not playable yet: a new game goes back to the menu.
        return Menu;
    default:
        return Menu;
    }
}

void runStateMachine(GameObjects& game)
{
    GameState state = Menu;
    while (state != Quit) state = runState(state, game);
}
