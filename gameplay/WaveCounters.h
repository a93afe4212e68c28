// WaveCounters: where the running wave stands besides its objects: how it ends (still Playing
// until it is won, lost or left), the slug's slow motion and the music's speed with it, and the
// creatures' step countdown. Part of the game's value, so a snapshot taken mid-wave goes on alike.
#pragma once

#include "gameplay/GameState.h"

struct WaveCounters {
    GameState result = Playing;
    float musicSpeed = 1.0f;
    int slowTimer = 0;          // ticks of slow motion left
    int slowLevel = 1;          // ticks per creature step: 1 normal, up to 6 slowest
    int creatureCountdown = 1;  // ticks to the creatures' next step
    int rampCountdown = 100;    // ticks to the slow motion's next level

    bool operator==(const WaveCounters& other) const
    {
        return result == other.result && musicSpeed == other.musicSpeed && slowTimer == other.slowTimer &&
               slowLevel == other.slowLevel && creatureCountdown == other.creatureCountdown &&
               rampCountdown == other.rampCountdown;
    }
};
