// GameSounds: loading the game's songs and samples and playing effects on their own channels.
#include "shell/GameSounds.h"

#include <map>
#include <string>

#include "shell/Assets.h"

SongModule* MainMusic = nullptr;
SongModule* PauseMusic = nullptr;

SoundSample* DingSample = nullptr;
SoundSample* FireSample = nullptr;
SoundSample* BulletHitSample = nullptr;
SoundSample* MushroomExplodeSample = nullptr;
SoundSample* PoisonExplodeSample = nullptr;
SoundSample* PlayerExplodeSample = nullptr;

// -1 is FMOD's FSOUND_FREE, so an effect's first play takes any free channel; playEffect then
// stores the channel it got and plays the effect there again each time, cutting off its own
// previous sound.
int DingChannel = -1;
int FireChannel = -1;
int BulletHitChannel = -1;
int MushroomExplodeChannel = -1;
int PoisonExplodeChannel = -1;
int PlayerExplodeChannel = -1;

namespace {

// Counts how often each sample was asked to play, including plays that fail; a sample never played
// reads 0 in effectPlayCount.
std::map<const SoundSample*, int> playCounts;

SongModule* loadSong(const char* file)
{
    SongModule* song = FMUSIC_LoadSong(file);
    // With a handler that returns, the song is left null and loading goes on.
    if (!song) Assets::fail(std::string("cannot load the song ") + file + " (missing or not a valid XM file)");
    return song;
}

} // namespace

SoundSample* loadEffect(const char* file, unsigned mode)
{
    SoundSample* sample = FSOUND_Sample_Load(FSOUND_FREE, file, mode, 0, 0);
    if (!sample) Assets::fail(std::string("cannot load the sound ") + file + " (missing or not a valid WAV file)");
    return sample;
}

void loadGameSounds()
{
    MainMusic = loadSong("mainMusic.xm");
    PauseMusic = loadSong("pauseMusic.xm");
    DingSample = loadEffect("ding.wav");
    FireSample = loadEffect("fire.wav");
    BulletHitSample = loadEffect("bulletHit.wav");
    MushroomExplodeSample = loadEffect("mushroomExplode.wav");
    PoisonExplodeSample = loadEffect("poisonExplode.wav");
    PlayerExplodeSample = loadEffect("playerExplode.wav");
}

void playEffect(SoundSample* sample, int& channel)
{
    ++playCounts[sample];
    channel = FSOUND_PlaySound(channel, sample);
}

int effectPlayCount(const SoundSample* sample)
{
    auto it = playCounts.find(sample);
    return it == playCounts.end() ? 0 : it->second;
}
