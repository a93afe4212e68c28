// ReplayRun: the state machine's game states driven by a recording through RecordSeam.
#include "shell/ReplayRun.h"

#include "creatures/Wasp.h"
#include "player/BulletList.h"
#include "player/KaboomList.h"
#include "shell/GameReplay.h"
#include "shell/GameSounds.h"
#include "shell/Globals.h"
#include "shell/QuitSignal.h"
#include "shell/RecordSeam.h"
#include "shell/StateMachine.h"
#include "text/TextFx.h"

namespace {

bool gameGoesOn(GameState state)
{
    return state != GameOver && state != Menu && state != Quit && !quitRequested();
}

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
    const int ownEntries = game.wasp->entries;
    game.wasp->entries = tape.start.waspEntries;
    RecordSeam::replay(&tape, paced);
    GameState state = NewGame;
    while (gameGoesOn(state)) state = runState(state, game);
    out.followed = RecordSeam::stop();
    game.wasp->entries = ownEntries;
    out.interrupted = RecordSeam::interrupted();
    out.problem = RecordSeam::problem();
    out.score = Score;
    out.wave = WaveNumber;
    out.ticks = RecordSeam::ticks();
    out.matches = out.followed && out.score == tape.score && out.wave == tape.wave && out.ticks == tape.ticks;
    if (out.followed && !out.matches)
        out.problem = "the replay ends with " + resultText(out.score, out.wave, out.ticks) + " where the recording has " +
                      resultText(tape.score, tape.wave, tape.ticks);
    game.bullets->clear();
    game.kabooms->clear();
    game.text->clear();
    FMUSIC_StopSong(MainMusic);
    return out;
}
