// SoakHand: scripted input for the soak. Each wave attempt the hand takes one of three habits (aim
// at the nearest head, sweep the zone, or stand about careless) and moves the mouse and fire button
// as a player would, at most one pixel per tick.
#pragma once

#include <random>

struct GameObjects;

class SoakHand {
public:
    enum Habit { Aim, Sweep, Careless };

    explicit SoakHand(unsigned seed);
    // A new habit for the next attempt at a wave.
    void newAttempt();
    // One tick of input: mouse_pos and mouse_b for the game to read.
    void tick(const GameObjects& game);
    // True with the given chance (per cent); the soak's other random choices.
    bool chance(int perCent);
    // A random number (a seed for the next wave's field).
    unsigned number() { return rng_(); }

    Habit habit = Aim;

private:
    void aimTarget(const GameObjects& game);

    std::mt19937 rng_;
    int x_ = 320;
    int y_ = 420;
    int targetX_ = 320;
    int targetY_ = 420;
    int clock_ = 0;
};
