// ReplayRun: a game's own states driven by a recording through RecordSeam.
#include "gameplay/ReplayRun.h"

#include "creatures/Wasp.h"
#include "gameplay/GameChecked.h"
#include "gameplay/GameRun.h"
#include "gameplay/GameSounds.h"
#include "gameplay/GameState.h"
#include "gameplay/Roster.h"
#include "platform/QuitSignal.h"
#include "recording/GameReplay.h"
#include "recording/RecordSeam.h"
#include "sprites/Bullet.h"
#include "sprites/KaboomList.h"
#include "text/TextFx.h"

namespace {

std::string resultText(int score, int wave, long ticks)
{
    return "score " + std::to_string(score) + ", wave " + std::to_string(wave) + ", " + std::to_string(ticks) +
           " ticks";
}

} // namespace

ReplayOutcome ReplayRun::play(GameObjects& game, const std::vector<unsigned char>& recording, bool paced)
{
    ReplayOutcome out;
    GameReplay tape;
    if (!tape.load(recording, out.problem)) return out;
    out.loaded = true;
    out.recordedScore = tape.score;
    out.recordedWave = tape.wave;
    out.recordedTicks = tape.ticks;
    // The game begins with the wasp's entries it began with; this program's own count, which its
    // next game goes on from, is not the replay's to change.
    Wasp& wasp = game.roster->wasp();
    const int ownEntries = wasp.entries;
    wasp.entries = tape.start.waspEntries;
    {
        GameChecked checked(game.progress);
        RecordSeam::replay(&tape, paced);
        GameRun::play(game);
        out.followed = RecordSeam::stop();
    }
    wasp.entries = ownEntries;
    out.interrupted = RecordSeam::interrupted();
    out.problem = RecordSeam::problem();
    out.score = game.progress.score;
    out.wave = game.progress.wave;
    out.ticks = RecordSeam::ticks();
    out.matches = out.followed && out.score == tape.score && out.wave == tape.wave && out.ticks == tape.ticks;
    if (out.followed && !out.matches)
        out.problem = "the replay ends with " + resultText(out.score, out.wave, out.ticks) + " where the recording has " +
                      resultText(tape.score, tape.wave, tape.ticks);
    game.bullet->clear();
    game.kabooms->clear();
    game.text->clear();
    FMUSIC_StopSong(Sounds.mainMusic);
    return out;
}
