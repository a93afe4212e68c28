// ReplayRun: a game's own states driven by a recording through a replaying seam.
#include "gameplay/ReplayRun.h"

#include "creatures/Wasp.h"
#include "gameplay/GameSounds.h"
#include "gameplay/ProgramLoop.h"
#include "gameplay/Roster.h"

namespace {

std::string resultText(int score, int wave, long ticks)
{
    return "score " + std::to_string(score) + ", wave " + std::to_string(wave) + ", " + std::to_string(ticks) +
           " ticks";
}

} // namespace

// The replay plays on a copy of the program's game, which stays as it was: its wasp's entries,
// which its next game goes on from, above all. The copy begins with the recording's.
ReplayRun::ReplayRun(const GameObjects& game, const std::vector<unsigned char>& recording, bool paced)
    : paced_(paced), replayed_(game)
{
    if (!tape_.load(recording, out_.problem)) {
        finished_ = true;
        return;
    }
    out_.loaded = true;
    out_.recordedScore = tape_.score;
    out_.recordedWave = tape_.wave;
    out_.recordedTicks = tape_.ticks;
    replayed_.roster->wasp().entries = tape_.start.waspEntries;
    replayed_.phase = GamePhase();
    seam_ = std::make_unique<ReplayingSeam>(replayed_.seamPlace, tape_, paced);
    run_ = std::make_unique<GameRun>(replayed_, *seam_, paced ? &soundtrack_ : nullptr);
}

ReplayRun::~ReplayRun()
{
    finish();
}

bool ReplayRun::pass()
{
    if (finished_) return false;
    if (run_->pass()) return true;
    finish();
    return false;
}

void ReplayRun::draw(BITMAP* frame)
{
    if (run_) run_->draw(frame);
}

// The replay's end: checked against its recording, and silent again.
void ReplayRun::finish()
{
    if (finished_) return;
    finished_ = true;
    out_.followed = seam_->stop();
    out_.interrupted = seam_->interrupted();
    out_.problem = seam_->problem();
    out_.score = replayed_.progress.score;
    out_.wave = replayed_.progress.wave;
    out_.ticks = seam_->ticks();
    out_.matches = out_.followed && out_.score == tape_.score && out_.wave == tape_.wave && out_.ticks == tape_.ticks;
    if (out_.followed && !out_.matches)
        out_.problem = "the replay ends with " + resultText(out_.score, out_.wave, out_.ticks) +
                       " where the recording has " + resultText(tape_.score, tape_.wave, tape_.ticks);
    if (!paced_) return;
    soundtrack_.stop();
    FMUSIC_StopSong(Sounds.mainMusic);
}

ReplayOutcome ReplayRun::play(const GameObjects& game, const std::vector<unsigned char>& recording, bool paced)
{
    ReplayRun replay(game, recording, paced);
    ProgramLoop::run(replay);
    return replay.outcome();
}
