// GameSoundtrack: the game's effects, music and buzz, from what its state asks for.
#include "gameplay/GameSoundtrack.h"

#include "creatures/Wasp.h"
#include "gameplay/GameObjects.h"
#include "gameplay/GameSounds.h"
#include "gameplay/Roster.h"
#include "savedata/SettingsFile.h"

namespace {

bool inWave(GamePhase::Kind kind)
{
    return kind >= GamePhase::WaveReveal && kind <= GamePhase::FadeBack;
}

bool inPause(GamePhase::Kind kind)
{
    return kind >= GamePhase::Pause && kind <= GamePhase::FadeBack;
}

} // namespace

void GameSoundtrack::hear(GameObjects& game)
{
    const GamePhase::Kind now = game.phase.kind;
    if (now != heard_) enter(heard_, now);
    heard_ = now;
    playEffects(game);
    if (now == GamePhase::Wave) followWave(game);
    if (now == GamePhase::Pause || now == GamePhase::FadeBack) followFade(game.phase.pause);
}

void GameSoundtrack::stop()
{
    enter(heard_, GamePhase::Ended);
    heard_ = GamePhase::Ended;
}

// What begins and ends between two states: the pause's music, and the wave's.
void GameSoundtrack::enter(GamePhase::Kind from, GamePhase::Kind to)
{
    if (from == GamePhase::ResumeWait) {
        FMUSIC_SetPaused(Sounds.mainMusic, false);
        mainPaused_ = false;
    }
    if (inPause(from) && !inPause(to)) pauseEnds();
    if (inWave(from) && !inWave(to)) waveEnds();
    if (!inWave(from) && inWave(to)) waveBegins();
    if (!inPause(from) && inPause(to)) pauseBegins();
}

// The main music at full speed, started unless it plays.
void GameSoundtrack::waveBegins()
{
    musicSpeed_ = 1.0f;
    FMUSIC_SetMasterSpeed(Sounds.mainMusic, 1.0f);
    FMUSIC_SetMasterVolume(Sounds.mainMusic, currentSettings().musicVolume);
    if (!FMUSIC_IsPlaying(Sounds.mainMusic)) FMUSIC_PlaySong(Sounds.mainMusic);
}

// The buzz stops, the music goes back to full speed.
void GameSoundtrack::waveEnds()
{
    buzz(nullptr);
    followSpeed(1.0f);
}

void GameSoundtrack::pauseBegins()
{
    FSOUND_SetPaused(FSOUND_ALL, true);
    FMUSIC_SetMasterVolume(Sounds.pauseMusic, 0);
    FMUSIC_PlaySong(Sounds.pauseMusic);
}

void GameSoundtrack::pauseEnds()
{
    if (mainPaused_) FMUSIC_SetPaused(Sounds.mainMusic, false);
    mainPaused_ = false;
    FMUSIC_StopSong(Sounds.pauseMusic);
    FMUSIC_SetMasterVolume(Sounds.mainMusic, currentSettings().musicVolume);
    FSOUND_SetPaused(FSOUND_ALL, false);
}

void GameSoundtrack::followWave(GameObjects& game)
{
    if (FMUSIC_IsFinished(Sounds.mainMusic)) FMUSIC_PlaySong(Sounds.mainMusic);  // it plays round
    followSpeed(game.wave.musicSpeed);
    const Wasp::Buzz wanted = game.roster->wasp().buzz();
    buzz(wanted == Wasp::Buzz::Normal ? Sounds.waspBuzzNormal
                                      : wanted == Wasp::Buzz::Slow ? Sounds.waspBuzzSlow : nullptr);
}

// The pause's level runs up to the volume the game follows; what sounds is the same share of the
// setting (the two are one but in a replay of a game begun at another volume). The main music is
// held once the pause music has all of it.
void GameSoundtrack::followFade(const PauseScreen& pause)
{
    const int setting = currentSettings().musicVolume;
    const int heard = pause.top() == setting || pause.top() == 0 ? pause.level() : pause.level() * setting / pause.top();
    FMUSIC_SetMasterVolume(Sounds.pauseMusic, heard);
    FMUSIC_SetMasterVolume(Sounds.mainMusic, setting - heard);
    const bool hold = pause.top() > 0 && pause.level() == pause.top();
    if (hold && !mainPaused_) FMUSIC_SetPaused(Sounds.mainMusic, true);
    mainPaused_ = mainPaused_ || hold;
}

void GameSoundtrack::playEffects(GameObjects& game)
{
    Effect* const effects[] = {&Sounds.fire,          &Sounds.bulletHit,    &Sounds.mushroomExplode,
                               &Sounds.poisonExplode, &Sounds.playerExplode, &Sounds.ding};
    for (int i = 0; i < game.cues.count; ++i) playEffect(*effects[game.cues.effects[static_cast<std::size_t>(i)]]);
    game.cues.count = 0;
}

void GameSoundtrack::followSpeed(float speed)
{
    if (speed == musicSpeed_) return;
    musicSpeed_ = speed;
    FMUSIC_SetMasterSpeed(Sounds.mainMusic, speed);
}

// The wanted buzz sounds on the buzz's own channel: started when it is not sounding (not yet, or
// cut by another sound), switched at once when the other one sounds; nothing wanted stops it.
void GameSoundtrack::buzz(SoundSample* wanted)
{
    const bool sounding = FSOUND_IsPlaying(buzzChannel_);
    if (!wanted || !sounding || FSOUND_GetCurrentSample(buzzChannel_) != wanted) {
        if (sounding) FSOUND_StopSound(buzzChannel_);
        if (wanted) buzzChannel_ = FSOUND_PlaySound(buzzChannel_, wanted);
    }
}
