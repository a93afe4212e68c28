// WaveSound: the wave's effects, music speed and buzz, from what the game's state asks for.
#include "gameplay/WaveSound.h"

#include "creatures/Wasp.h"
#include "gameplay/GameObjects.h"
#include "gameplay/GameSounds.h"
#include "gameplay/Roster.h"
#include "savedata/SettingsFile.h"

void WaveSound::begin()
{
    musicSpeed_ = 1.0f;
    FMUSIC_SetMasterSpeed(Sounds.mainMusic, 1.0f);
    FMUSIC_SetMasterVolume(Sounds.mainMusic, currentSettings().musicVolume);
    if (!FMUSIC_IsPlaying(Sounds.mainMusic)) FMUSIC_PlaySong(Sounds.mainMusic);
}

void WaveSound::hear(GameObjects& game)
{
    if (FMUSIC_IsFinished(Sounds.mainMusic)) FMUSIC_PlaySong(Sounds.mainMusic);  // it plays round
    playEffects(game);
    followSpeed(game.wave.musicSpeed);
    const Wasp::Buzz wanted = game.roster->wasp().buzz();
    buzz(wanted == Wasp::Buzz::Normal ? Sounds.waspBuzzNormal
                                      : wanted == Wasp::Buzz::Slow ? Sounds.waspBuzzSlow : nullptr);
}

void WaveSound::end()
{
    buzz(nullptr);
    followSpeed(1.0f);
}

void WaveSound::playEffects(GameObjects& game)
{
    Effect* const effects[] = {&Sounds.fire, &Sounds.bulletHit, &Sounds.mushroomExplode, &Sounds.poisonExplode,
                               &Sounds.playerExplode};
    for (int i = 0; i < game.cues.count; ++i) playEffect(*effects[game.cues.effects[static_cast<std::size_t>(i)]]);
    game.cues.count = 0;
}

void WaveSound::followSpeed(float speed)
{
    if (speed == musicSpeed_) return;
    musicSpeed_ = speed;
    FMUSIC_SetMasterSpeed(Sounds.mainMusic, speed);
}

// The wanted buzz sounds on the buzz's own channel: started when it is not sounding (not yet, or
// cut by another sound), switched at once when the other one sounds; nothing wanted stops it.
void WaveSound::buzz(SoundSample* wanted)
{
    const bool sounding = FSOUND_IsPlaying(buzzChannel_);
    if (!wanted || !sounding || FSOUND_GetCurrentSample(buzzChannel_) != wanted) {
        if (sounding) FSOUND_StopSound(buzzChannel_);
        if (wanted) buzzChannel_ = FSOUND_PlaySound(buzzChannel_, wanted);
    }
}
