// GameSounds: loading the game's songs and samples and playing effects on their own channels.
#include "gameplay/GameSounds.h"

#include <map>
#include <string>

#include "platform/Assets.h"

SongModule* MainMusic = nullptr;
SongModule* PauseMusic = nullptr;

SoundSample* DingSample = nullptr;
SoundSample* FireSample = nullptr;
SoundSample* BulletHitSample = nullptr;
SoundSample* MushroomExplodeSample = nullptr;
SoundSample* PoisonExplodeSample = nullptr;
SoundSample* PlayerExplodeSample = nullptr;

int DingChannel = -1;
int FireChannel = -1;
int BulletHitChannel = -1;
int MushroomExplodeChannel = -1;
int PoisonExplodeChannel = -1;
int PlayerExplodeChannel = -1;

namespace {

std::map<const SoundSample*, int> playCounts;

} // namespace

void loadGameSounds()
{
    MainMusic = Assets::loadSong("mainMusic.xm");
    PauseMusic = Assets::loadSong("pauseMusic.xm");
    DingSample = Assets::loadSample("ding.wav");
    FireSample = Assets::loadSample("fire.wav");
    BulletHitSample = Assets::loadSample("bulletHit.wav");
    MushroomExplodeSample = Assets::loadSample("mushroomExplode.wav");
    PoisonExplodeSample = Assets::loadSample("poisonExplode.wav");
    PlayerExplodeSample = Assets::loadSample("playerExplode.wav");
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
