// GameSounds: the two songs, the six effects (each with the channel its last sound played on) and
// the wasp's two buzzes, loaded at start-up.
#pragma once

#include "sound/SoundLib.h"

// An effect: its sample and the channel its last sound played on (-1 before the first), so that a
// new sound of a kind cuts the last one.
struct Effect {
    SoundSample* sample = nullptr;
    int channel = -1;
};

struct GameSounds {
    SongModule* mainMusic = nullptr;
    SongModule* pauseMusic = nullptr;
    Effect ding;
    Effect fire;
    Effect bulletHit;
    Effect mushroomExplode;
    Effect poisonExplode;
    Effect playerExplode;
    SoundSample* waspBuzzNormal = nullptr;  // both loop in the mixer: no gap while the wasp flies
    SoundSample* waspBuzzSlow = nullptr;
};

// The game's sounds.
extern GameSounds Sounds;

// Loads the songs and samples in start-up order; a missing or broken file ends the program with its name.
void loadGameSounds();
// Plays an effect on the channel remembered for its kind.
void playEffect(Effect& effect);
// Counts playEffect calls per sample, for tests of what the game plays.
int effectPlayCount(const SoundSample* sample);
