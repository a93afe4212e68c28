// GameRun: the game's states, one dispatch per pass.
#include "gameplay/GameRun.h"

#include "field/MushroomField.h"
#include "gameplay/BonusScreen.h"
#include "gameplay/Roster.h"
#include "gameplay/WaveIntro.h"
#include "gameplay/WaveLoop.h"
#include "pede/PedeSwarm.h"
#include "platform/QuitSignal.h"
#include "player/Player.h"
#include "sprites/Bullet.h"
#include "text/TextFx.h"

GameState GameRun::play(GameObjects& game)
{
    GameState state = NewGame;
    while (goesOn(state)) state = step(state, game);
    return state;
}

bool GameRun::goesOn(GameState state)
{
    return state != GameOver && state != Menu && state != Quit && !quitRequested();
}

void GameRun::setUpWave(GameObjects& game)
{
    const int wave = game.progress.wave;
    game.field->startWave(wave, game.random);
    game.swarm->startWave(wave);
    for (Creature* creature : game.roster->inOrder(Roster::SetUpOrder)) creature->startWave(wave, game.random);
    game.player->startWave();
    game.progress.greenZoneBonus = true;
    game.progress.headsOnlyBonus = true;
}

GameState GameRun::step(GameState state, GameObjects& game)
{
    GameProgress& progress = game.progress;
    switch (state) {
    case NewGame:
        progress.reset();
        game.bullet->clear();  // a bullet of the last game does not fly on into this one
        return StartWave;
    case StartWave:
        runWaveIntro(*game.text, progress.wave);
        setUpWave(game);
        return Playing;
    case Playing:
        return runWave(game);
    case WaveWon:
        runBonusScreen(*game.text, progress);
        ++progress.wave;
        return StartWave;
    case PlayerKilled:
        game.bullet->clear();
        game.text->clear();
        --progress.lives;
        return progress.lives > 0 ? StartWave : GameOver;
    default:
        return Menu;
    }
}
