// RecordedGame: the game's run through a recording seam, and its recording at the end.
#include "app/RecordedGame.h"

#include <utility>

#include "creatures/Wasp.h"
#include "gameplay/Roster.h"
#include "savedata/SettingsFile.h"

RecordedGame::RecordedGame(GameObjects& game)
    : game_(game), recorder_(gameStart(game)), seam_(game.seamPlace, recorder_), run_(game, seam_, &soundtrack_)
{
    game_.phase = GamePhase();  // a new game
}

bool RecordedGame::pass()
{
    // After the end is known, later passes do nothing and stay over.
    if (end_ != Playing) return false;
    if (run_.pass()) return true;
    // Input recording and the music stop before the ending is read and the recording is closed.
    seam_.stop();
    soundtrack_.stop();
    end_ = run_.end();
    const bool over = end_ == GameOver;
    // The recorder is finished for either ending, but only a game-over keeps its bytes; a quit's
    // are dropped.
    std::vector<unsigned char> finished =
        recorder_.finish(game_.progress.score, game_.progress.wave, over ? GameRecorder::Over : GameRecorder::Quit);
    if (over) recording_ = std::move(finished);
    return false;
}

void RecordedGame::draw(BITMAP* frame)
{
    run_.draw(frame);
}

std::vector<unsigned char> RecordedGame::takeRecording()
{
    // Leaves recording_ empty, so a second call returns an empty vector.
    return std::exchange(recording_, {});
}

GameStart gameStart(const GameObjects& game)
{
    GameStart start;
    start.musicVolume = currentSettings().musicVolume;
    start.waspEntries = game.roster->wasp().entries;
    return start;
}
