// WaveLoop: one attempt at a wave. Steps every game object per 1 ms tick in a fixed order, scores
// the kills, names the effects they make (GameCues), runs slow motion, and draws each frame with
// the status bar. The loop is a view of the game: everything it changes is the game's own.
#pragma once

#include <allegro.h>

#include "gameplay/GameObjects.h"
#include "gameplay/GameState.h"
#include "recording/RecordSeam.h"

class WaveLoop {
public:
    // The wave of game, whose input and ticks pass through seam.
    WaveLoop(GameObjects& game, RecordSeam& seam);

    // A new attempt at the wave: the wave counters start afresh; clears the explosions, the tick
    // clock and the wave's shots and hits.
    void begin();
    // One 1 ms tick of the whole wave.
    void tick();
    // The frame as it stands: grass, every object, the status bar.
    void drawFrame(BITMAP* bmp);
    // The ground of every wave picture: black, the grass, the field.
    static void drawGround(BITMAP* bmp, const GameObjects& game);
    // Leaves the wave: the wave's checks recorded, the creatures told, text effects cleared.
    void end();
    // A slug hit: ten seconds of slow motion.
    void startSlowMotion();

    // The game's wave counters (GameObjects::wave), by name.
    GameState& result;
    float& musicSpeed;
    int& slowTimer;
    int& slowLevel;
    int& creatureCountdown;
    int& rampCountdown;

private:
    // The tick itself, between the recording's marks.
    void step();
    void creatureStep();
    void rampSlowMotion();
    void changeSpeed(int levelChange);
    bool scoreCentipedes();
    void scoreCreatures();
    void scoreCreature(int points, int x, int y, int kaboomOffset);
    void scoreKill(int points, int x, int y, int kaboomOffset);
    void touchPlayer();
    void shootField();
    void fire();

    GameObjects& game_;
    RecordSeam& seam_;
};
