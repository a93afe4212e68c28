// GameSounds: the two songs, the six effect samples and the channel remembered for each effect.
#pragma once

#include "sound/SoundLib.h"

extern SongModule* MainMusic;
extern SongModule* PauseMusic;

extern SoundSample* DingSample;
extern SoundSample* FireSample;
extern SoundSample* BulletHitSample;
extern SoundSample* MushroomExplodeSample;
extern SoundSample* PoisonExplodeSample;
extern SoundSample* PlayerExplodeSample;

extern int DingChannel;
extern int FireChannel;
extern int BulletHitChannel;
extern int MushroomExplodeChannel;
extern int PoisonExplodeChannel;
extern int PlayerExplodeChannel;

// Loads the songs and samples in start-up order; a missing or broken file ends the program with its name.
void loadGameSounds();
// Plays an effect on the channel remembered for its kind, so a new sound of a kind cuts the last one.
void playEffect(SoundSample* sample, int& channel);
// Counts playEffect calls per sample, for tests of what the game plays.
int effectPlayCount(const SoundSample* sample);
