// StateMachine: one dispatch per pass until the player quits.
#include "shell/StateMachine.h"

#include "field/MushroomField.h"
#include "pede/PedeSwarm.h"
#include "player/BulletList.h"
#include "player/Player.h"
#include "screens/BonusScreen.h"
#include "screens/MainMenu.h"
#include "shell/GameSounds.h"
#include "shell/WaveIntro.h"
#include "shell/WaveLoop.h"
#include "text/TextFx.h"

void resetGame()
{
    Lives = 3;
    Score = 0;
    LivesShown = 0;
    WaveNumber = 1;
}

// Sets up every object for the wave (a new wave, or the same one again after a lost life).
static void setUpWave(GameObjects& game)
{
    game.field->startWave(WaveNumber);
    game.swarm->startWave(WaveNumber);
    game.player->startWave();
    GreenZoneBonus = true;
    HeadsOnlyBonus = true;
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
        return StartWave;
    case StartWave:
        runWaveIntro(*game.text);
        setUpWave(game);
        return Playing;
    case Playing:
        return runWave(game);
    case WaveWon:
        runBonusScreen(*game.text);
        ++WaveNumber;
        return StartWave;
    case PlayerKilled:
        game.bullets->clear();
        game.text->clear();
        --Lives;
        return Lives > 0 ? StartWave : GameOver;
    default:
        return Menu;
    }
}

void runStateMachine(GameObjects& game)
{
    GameState state = Menu;
    while (state != Quit) state = runState(state, game);
}
