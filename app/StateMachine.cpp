// StateMachine: one dispatch per pass until the player quits; every game recorded on the way.
#include "app/StateMachine.h"

#include <cstdint>
#include <utility>

#include "creatures/Wasp.h"
#include "gameplay/GameRun.h"
#include "gameplay/GameSoundtrack.h"
#include "gameplay/GameSounds.h"
#include "gameplay/Roster.h"
#include "platform/QuitSignal.h"
#include "recording/GameRecorder.h"
#include "recording/RecordingSeam.h"
#include "savedata/SettingsFile.h"
#include "screens/GameOverScreen.h"
#include "screens/MainMenu.h"
#include "text/TextFx.h"

StateMachine::StateMachine(GameObjects& game) : game_(game) {}

// A game from its new game to its end (game over, a quit, or the program's end), recorded with
// what it began with beyond its input (the music volume, the wasp's entries so far).
GameState StateMachine::playRecordedGame()
{
    GameRecorder recorder(gameStart(game_));
    game_.phase = GamePhase();
    RecordingSeam seam(game_.seamPlace, recorder);
    GameSoundtrack soundtrack;
    GameState end;
    {
        GameRun run(game_, seam, &soundtrack);
        end = run.play();
        seam.stop();
    }
    soundtrack.stop();
    const bool over = end == GameOver;
    std::vector<unsigned char> finished =
        recorder.finish(game_.progress.score, game_.progress.wave, over ? GameRecorder::Over : GameRecorder::Quit);
    // Only a game that ends at the game-over screen can enter the table; the others are dropped.
    lastRecording_ = over ? std::move(finished) : std::vector<unsigned char>();
    return end;
}

GameState StateMachine::step(GameState state)
{
    switch (state) {
    case Menu:
    case Settings:
        FMUSIC_StopSong(Sounds.mainMusic);
        return runMainMenu(game_, scores.table);
    case GameOver:
        FMUSIC_StopSong(Sounds.mainMusic);
        runGameOverScreen(*game_.text, game_.progress.score, game_.progress.wave, std::exchange(lastRecording_, {}),
                          scores);
        return Menu;
    case NewGame:
        return playRecordedGame();
    default:
        return Menu;
    }
}

void StateMachine::run()
{
    scores.load();
    GameState state = Menu;
    while (state != Quit && !quitRequested()) state = step(state);
}

GameStart gameStart(const GameObjects& game)
{
    GameStart start;
    start.musicVolume = currentSettings().musicVolume;
    start.waspEntries = game.roster->wasp().entries;
    return start;
}
