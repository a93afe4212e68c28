// GameSounds: loading the game's songs and samples and playing effects on their own channels.
#include "gameplay/GameSounds.h"

#include <map>

#include "platform/Assets.h"

GameSounds Sounds;

namespace {

// Counts per sample pointer for the program's whole run, never reset; effectPlayCount reads them.
std::map<const SoundSample*, int> playCounts;

} // namespace

void loadGameSounds()
{
    Sounds.mainMusic = Assets::loadSong("mainMusic.xm");
    Sounds.pauseMusic = Assets::loadSong("pauseMusic.xm");
    Sounds.ding.sample = Assets::loadSample("ding.wav");
    Sounds.fire.sample = Assets::loadSample("fire.wav");
    Sounds.bulletHit.sample = Assets::loadSample("bulletHit.wav");
    Sounds.mushroomExplode.sample = Assets::loadSample("mushroomExplode.wav");
    Sounds.poisonExplode.sample = Assets::loadSample("poisonExplode.wav");
    Sounds.playerExplode.sample = Assets::loadSample("playerExplode.wav");
    // The two buzzes alone are loaded with the loop flag, so the mixer repeats them; the effects
    // use the default load.
    Sounds.waspBuzzNormal = Assets::loadSample("waspBuzzNormal.wav", FSOUND_16BIT_MONO_SIGNED | FSOUND_LOOP_NORMAL);
    Sounds.waspBuzzSlow = Assets::loadSample("waspBuzzSlow.wav", FSOUND_16BIT_MONO_SIGNED | FSOUND_LOOP_NORMAL);
}

void playEffect(Effect& effect)
{
    // Counted before the mixer is called, whatever it returns.
    ++playCounts[effect.sample];
    // The remembered channel is passed in and the returned one kept, so the next sound of this
    // kind reuses it; the first call passes -1.
    effect.channel = FSOUND_PlaySound(effect.channel, effect.sample);
}

int effectPlayCount(const SoundSample* sample)
{
    auto it = playCounts.find(sample);
    // A sample never played reads 0; find keeps the read from adding an entry.
    return it == playCounts.end() ? 0 : it->second;
}
