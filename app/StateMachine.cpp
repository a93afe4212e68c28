// StateMachine: one dispatch per pass until the player quits; every game recorded on the way.
#include "app/StateMachine.h"

#include <cstdint>
#include <utility>

#include "creatures/Wasp.h"
#include "gameplay/GameChecked.h"
#include "gameplay/GameRun.h"
#include "gameplay/GameSounds.h"
#include "gameplay/Roster.h"
#include "platform/QuitSignal.h"
#include "recording/GameRecorder.h"
#include "recording/RecordSeam.h"
#include "savedata/ScoreFile.h"
#include "savedata/SettingsFile.h"
#include "screens/GameOverScreen.h"
#include "screens/MainMenu.h"
#include "text/TextFx.h"

namespace {

// The recording of the last game that ended at the game-over screen.
std::vector<unsigned char> LastRecording;

// A game from its new game to its end (game over, a quit, or the program's end), recorded with
// what it began with beyond its input (the music volume, the wasp's entries so far).
GameState playRecordedGame(GameObjects& game)
{
    GameRecorder recorder(gameStart(game));
    GameState end;
    {
        GameChecked checked(game.progress);
        RecordSeam::record(&recorder);
        end = GameRun::play(game);
        RecordSeam::stop();
    }
    const bool over = end == GameOver;
    std::vector<unsigned char> finished =
        recorder.finish(game.progress.score, game.progress.wave, over ? GameRecorder::Over : GameRecorder::Quit);
    // Only a game that ends at the game-over screen can enter the table; the others are dropped.
    LastRecording = over ? std::move(finished) : std::vector<unsigned char>();
    return end;
}

} // namespace

GameState runState(GameState state, GameObjects& game)
{
    switch (state) {
    case Menu:
    case Settings:
        FMUSIC_StopSong(Sounds.mainMusic);
        return runMainMenu(game);
    case GameOver:
        FMUSIC_StopSong(Sounds.mainMusic);
        runGameOverScreen(*game.text, game.progress.score, game.progress.wave, finishedGameRecording());
        return Menu;
    case NewGame:
        return playRecordedGame(game);
    default:
        return Menu;
    }
}

GameStart gameStart(const GameObjects& game)
{
    GameStart start;
    start.musicVolume = currentSettings().musicVolume;
    start.waspEntries = game.roster->wasp().entries;
    return start;
}

std::vector<unsigned char> finishedGameRecording()
{
    return std::exchange(LastRecording, {});
}

void runStateMachine(GameObjects& game)
{
    loadHighScores();
    GameState state = Menu;
    while (state != Quit && !quitRequested()) state = runState(state, game);
}
