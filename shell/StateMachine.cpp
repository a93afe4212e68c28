// StateMachine: one dispatch per pass until the player quits; every game recorded on the way.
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
#include "shell/GameRecorder.h"
#include "shell/QuitSignal.h"
#include "shell/RecordSeam.h"
#include "shell/ScoreFile.h"
#include "shell/WaveIntro.h"
#include "shell/WaveLoop.h"
#include "text/TextFx.h"

#include <memory>
#include <utility>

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
        game.bullets->clear();  // a bullet of the last game does not fly on into this one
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

GameStart gameStart(const GameObjects& game)
{
    GameStart start;
    start.musicVolume = MusicVolume;
    start.waspEntries = game.wasp->entries;
    return start;
}

namespace {

// The game being recorded, and the recording of the last game that ended.
std::unique_ptr<GameRecorder> Recorder;
std::vector<unsigned char> LastRecording;

// Every game is recorded from its new game to its end: game over, a quit, or the program's end,
// with what it began with beyond its input (the music volume, the wasp's entries so far).
void followRecording(GameState from, GameState to, const GameObjects& game)
{
    if (from == NewGame && !RecordSeam::replaying()) {
        Recorder = std::make_unique<GameRecorder>(gameStart(game));
        RecordSeam::record(Recorder.get());
    }
    if (!Recorder || (to != GameOver && to != Menu && to != Quit && !quitRequested())) return;
    RecordSeam::stop();
    std::vector<unsigned char> finished = Recorder->finish(Score, WaveNumber, to == GameOver ? GameRecorder::Over : GameRecorder::Quit);
    Recorder.reset();
    // Only a game that ends at the game-over screen can enter the table; the others are dropped.
    LastRecording = to == GameOver ? std::move(finished) : std::vector<unsigned char>();
}

} // namespace

std::vector<unsigned char> finishedGameRecording()
{
    return std::exchange(LastRecording, {});
}

void runStateMachine(GameObjects& game)
{
    loadHighScores();
    GameState state = Menu;
    while (state != Quit && !quitRequested()) {
        GameState next = runState(state, game);
        followRecording(state, next, game);
        state = next;
    }
}
