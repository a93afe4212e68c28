// StateMachine: one dispatch per pass until the player quits.
#include "shell/StateMachine.h"

#include "creatures/Butterfly.h"
#include "creatures/Dragonfly.h"
#include "creatures/Slug.h"
#include "creatures/Spider.h"
#include "creatures/Wasp.h"
#include "field/MushroomField.h"
#include "pede/PedeSwarm.h"
#include "player/BulletList.h"
#include "player/Player.h"
#include "screens/BonusScreen.h"
#include "screens/GameOverScreen.h"
#include "screens/MainMenu.h"
#include "shell/GameSounds.h"
#include "shell/QuitSignal.h"
#include "shell/ScoreFile.h"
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

void setUpWave(GameObjects& game)
{
    game.field->startWave(WaveNumber);
    game.swarm->startWave(WaveNumber);
    game.spider->startWave(WaveNumber);
    game.dragonfly->startWave(3, WaveNumber);  // at most three red toadstools a wave
    game.slug->startWave(WaveNumber);
    game.butterfly->startWave(WaveNumber);
    game.wasp->startWave(WaveNumber);
    game.player->startWave();
    GreenZoneBonus = true;
    HeadsOnlyBonus = true;
}

std::vector<unsigned char> finishedGameRecording()
{
    return {};  // games are not recorded yet
}

GameState runState(GameState state, GameObjects& game)
{
    switch (state) {
    case Menu:
    case Settings:
        FMUSIC_StopSong(MainMusic);
        return runMainMenu(game);
    case GameOver:
        FMUSIC_StopSong(MainMusic);
        runGameOverScreen(*game.text, finishedGameRecording());
        return Menu;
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
    loadHighScores();
    GameState state = Menu;
    while (state != Quit && !quitRequested()) state = runState(state, game);
}
