// ReplayRun: a game's own states driven by a recording through a replaying seam.
#include "gameplay/ReplayRun.h"

#include "creatures/Wasp.h"
#include "gameplay/GameRun.h"
#include "gameplay/GameSoundtrack.h"
#include "gameplay/GameSounds.h"
#include "gameplay/Roster.h"
#include "recording/GameReplay.h"
#include "recording/ReplayingSeam.h"

namespace {

std::string resultText(int score, int wave, long ticks)
{
    return "score " + std::to_string(score) + ", wave " + std::to_string(wave) + ", " + std::to_string(ticks) +
           " ticks";
}

} // namespace

ReplayOutcome ReplayRun::play(const GameObjects& game, const std::vector<unsigned char>& recording, bool paced)
{
    ReplayOutcome out;
    GameReplay tape;
    if (!tape.load(recording, out.problem)) return out;
    out.loaded = true;
    out.recordedScore = tape.score;
    out.recordedWave = tape.wave;
    out.recordedTicks = tape.ticks;
    // The replay plays on a copy of the program's game, which stays as it was: its wasp's entries,
    // which its next game goes on from, above all. The copy begins with the recording's.
    GameObjects replayed(game);
    replayed.roster->wasp().entries = tape.start.waspEntries;
    replayed.phase = GamePhase();
    ReplayingSeam seam(replayed.seamPlace, tape, paced);
    GameSoundtrack soundtrack;
    {
        GameRun run(replayed, seam, paced ? &soundtrack : nullptr);
        run.play();
        out.followed = seam.stop();
    }
    if (paced) soundtrack.stop();
    out.interrupted = seam.interrupted();
    out.problem = seam.problem();
    out.score = replayed.progress.score;
    out.wave = replayed.progress.wave;
    out.ticks = seam.ticks();
    out.matches = out.followed && out.score == tape.score && out.wave == tape.wave && out.ticks == tape.ticks;
    if (out.followed && !out.matches)
        out.problem = "the replay ends with " + resultText(out.score, out.wave, out.ticks) + " where the recording has " +
                      resultText(tape.score, tape.wave, tape.ticks);
    if (paced) FMUSIC_StopSong(Sounds.mainMusic);
    return out;
}
